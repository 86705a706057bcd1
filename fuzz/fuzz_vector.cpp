// Deterministic mutation fuzzer for the vector import: mutates a seed corpus of SVG pictures and path data and
// feeds the document parser (through the XML reader), the drawing walk, the path data and the shape outlines.
// Faults are found by the sanitizers of a COLOURING_SANITIZE build (see scripts/fuzz); any exception other than
// the import's own errors stops the run.
//
//   fuzz_vector [--seconds S] [--iterations N] [--seed K] CORPUS...
// CORPUS entries are files or folders: *.svg files seed the document parser, every line of *.txt files seeds the
// path data. The run ends after S seconds (default 10) or N inputs (default unlimited), whichever comes first.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/vector/attributes/CascadeContext.h"
#include "game/vector/attributes/TransformAttributes.h"
#include "game/vector/document/ClipPathElement.h"
#include "game/vector/document/GraphicalElement.h"
#include "game/vector/document/GroupElement.h"
#include "game/vector/document/SVGDocument.h"
#include "game/vector/import/ImportError.h"
#include "game/vector/import/SharedStateLock.h"
#include "game/vector/import/VectrineImporter.h"
#include "game/vector/matrix/MException.h"
#include "game/vector/shapes/PathElement.h"
#include "game/vector/shapes/PolygonElement.h"

#if defined(__SANITIZE_ADDRESS__) && defined(__has_include)
#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define FUZZ_HAS_SANITIZER_CALLBACK 1
#endif
#endif

namespace {

using namespace PinseloPro::Vectrine;
namespace fs = std::filesystem;

// Large enough for paths past the import's outline bounds, which a seed below starts from.
constexpr size_t kMaxInputSize = 1 << 20;

// Pieces that make mutations reach deeper than random bytes do.
const char* const kDictionary[] = {
    "<g>",
    "</g>",
    "<g id='a'>",
    "<defs>",
    "</defs>",
    "<use xlink:href='#a'/>",
    "<use xlink:href='#b' x='3'/>",
    " id='a'",
    " id='b'",
    "<clipPath id='c'>",
    "</clipPath>",
    " clip-path='url(#c)'",
    " clip-path='url(#a)'",
    "<rect width='10' height='5'/>",
    "<circle r='4'/>",
    "<ellipse rx='2' ry='9'/>",
    "<path d='M0 0 L1 1Z'/>",
    "<polygon points='0,0 5,5 9-1'/>",
    "<line x2='4'/>",
    "<svg>",
    "</svg>",
    "<!-- x -->",
    "<![CDATA[x]]>",
    "<!DOCTYPE svg [<!ENTITY a 'b'>]>",
    "&amp;",
    "&#x41;",
    "&bad;",
    " transform='rotate(30 5 5) scale(.5)'",
    " transform='matrix(1 0 0 1 2 3)'",
    " style='fill:#f00;stroke: #000'",
    " fill='#80ff0000'",
    " opacity='-1'",
    " stroke-width='2px'",
    " fill-rule='evenodd'",
    "M",
    "m",
    "L",
    "l",
    "H",
    "v",
    "C",
    "c",
    "S",
    "s",
    "Q",
    "q",
    "T",
    "t",
    "A",
    "a",
    "Z",
    "z",
    "e-",
    "E-",
    "1e5",
    "-",
    ".5",
    "0.5.5",
    " ",
    ",",
    "1e38",
    "1e-40",
    "360",
    "-0",
    "\n",
    "\r\n",
    "\t",
    "'",
    "\"",
    "<",
    ">",
    "/>",
};

struct Corpus {
    std::vector<std::string> documents;
    std::vector<std::string> paths;
};

bool LoadFile(const fs::path& file, Corpus& corpus) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    if (file.extension() == ".svg") {
        corpus.documents.push_back(text);
    } else {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty())
                corpus.paths.push_back(line);
        }
    }
    return true;
}

class Mutator {
  public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

    std::string Mutate(std::string input, const std::vector<std::string>& others) {
        const size_t rounds = 1 + Below(6);
        for (size_t r = 0; r < rounds; ++r) {
            const size_t at = Below(input.size() + 1);
            switch (Below(8)) {
                case 0:  // flip a bit
                    if (!input.empty())
                        input[Below(input.size())] ^= static_cast<char>(1 << Below(8));
                    break;
                case 1:  // a random byte
                    input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(Below(256)));
                    break;
                case 2: {  // delete a range
                    const size_t length = Below(std::min<size_t>(input.size() - std::min(at, input.size()), 32) + 1);
                    if (at < input.size())
                        input.erase(at, length);
                    break;
                }
                case 3: {  // duplicate a range
                    if (input.empty())
                        break;
                    const size_t from = Below(input.size());
                    const size_t length = 1 + Below(std::min<size_t>(input.size() - from, 64));
                    input.insert(at, input.substr(from, length));
                    break;
                }
                case 4:
                case 5:  // a dictionary piece
                    input.insert(at, kDictionary[Below(std::size(kDictionary))]);
                    break;
                case 6: {  // splice in part of another input
                    if (others.empty())
                        break;
                    const std::string& other = others[Below(others.size())];
                    if (other.empty())
                        break;
                    const size_t from = Below(other.size());
                    input.insert(at, other.substr(from, 1 + Below(std::min<size_t>(other.size() - from, 256))));
                    break;
                }
                case 7: {  // repeat a digit run or a piece to make long numbers and deep nesting
                    const std::string piece = kDictionary[Below(std::size(kDictionary))];
                    std::string repeated;
                    for (size_t n = 1 + Below(64); n > 0; --n)
                        repeated += piece;
                    input.insert(at, repeated);
                    break;
                }
            }
        }
        if (input.size() > kMaxInputSize)
            input.resize(kMaxInputSize);
        return input;
    }

  private:
    std::mt19937 random_;
};

// The input being run, for the sanitizers' report.
std::string g_current;

void DumpCurrent() {
    const char* name = "fuzz_vector-crash.txt";
    if (std::FILE* f = std::fopen(name, "wb")) {
        std::fwrite(g_current.data(), 1, g_current.size(), f);
        std::fclose(f);
        std::fprintf(stderr, "fuzz_vector: input written to %s\n", name);
    }
}

void CollectShapes(SVGElement& element, std::vector<GraphicalElement*>& shapes, std::vector<ClipPathElement*>& clips) {
    if (auto* shape = dynamic_cast<GraphicalElement*>(&element))
        shapes.push_back(shape);
    if (auto* clip = dynamic_cast<ClipPathElement*>(&element))
        clips.push_back(clip);
    for (auto& child : element.children)
        CollectShapes(*child, shapes, clips);
}

void VisitClip(ClipPathElement& clip, const CascadeContext& context, int depth) {
    clip.VisitContent(context, [&](GraphicalElement& shape, const CascadeContext& combined) {
        shape.BuildShape({});
        if (combined.clipPathElement && depth < 8)
            VisitClip(*combined.clipPathElement, combined, depth + 1);
    });
}

// True when the import read the whole text. A rejected text is walked all the same: what was read before the
// fault stays in the document.
bool RunDocument(const std::string& text) {
    VectrineImporter importer(text, "fuzz");
    const bool read = importer.Import().ok();
    std::vector<SVGDocument*> documents;
    if (importer.document)
        documents.push_back(importer.document.get());
    for (auto& layer : importer.svgDocumentLayers)
        documents.push_back(layer.get());
    SharedStateLock lock;  // the build step's class-wide values
    for (SVGDocument* document : documents) {
        try {
            std::vector<engine::Vector3> vertices;
            std::vector<int> triangles;
            std::vector<engine::Color> colours;
            document->Triangulate({}, vertices, triangles, colours);
            std::vector<GraphicalElement*> shapes;
            std::vector<ClipPathElement*> clips;
            CollectShapes(*document->rootElement, shapes, clips);
            size_t points = 0;
            for (GraphicalElement* shape : shapes) {
                for (const auto& contour : shape->BuildShape({}))
                    points += contour.path.size();
                if (points > 4'000'000)
                    break;
            }
            for (ClipPathElement* clip : clips)
                VisitClip(*clip, CascadeContext(), 0);
        } catch (const ImportError&) {
        } catch (const MException&) {
        }
    }
    return read;
}

void RunPath(const std::string& text) {
    SharedStateLock lock;
    try {
        PathElement path;
        path.ParseControlPoints(text);
        path.BuildShape({});
    } catch (const ImportError&) {
    }
    try {
        std::vector<engine::Vector2> points;
        PolygonElement::ParsePoints(text, points);
    } catch (const ImportError&) {
    }
    std::vector<Matrix> transforms;
    TransformAttributes::ParseTransform(text, transforms);
}

int Usage() {
    std::cerr << "usage: fuzz_vector [--seconds S] [--iterations N] [--seed K] CORPUS...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    long long iterations = -1;
    unsigned seed = 1;
    Corpus corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--seconds" || arg == "--iterations" || arg == "--seed") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--seconds")
                seconds = std::atof(value.c_str());
            if (arg == "--iterations")
                iterations = std::atoll(value.c_str());
            if (arg == "--seed")
                seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
            continue;
        }
        if (arg.rfind("--", 0) == 0)
            return Usage();
        const fs::path path(arg);
        std::error_code ec;
        if (fs::is_directory(path, ec)) {
            std::vector<fs::path> files;
            for (const auto& entry : fs::directory_iterator(path, ec))
                files.push_back(entry.path());
            std::sort(files.begin(), files.end());  // a fixed order keeps runs repeatable
            for (const fs::path& file : files) {
                if (file.extension() == ".svg" || file.extension() == ".txt")
                    LoadFile(file, corpus);
            }
        } else if (!LoadFile(path, corpus)) {
            std::cerr << "fuzz_vector: cannot read " << arg << "\n";
            return 2;
        }
    }
    if (corpus.documents.empty() && corpus.paths.empty())
        return Usage();
    if (corpus.documents.empty())
        corpus.documents.push_back("<svg><path d='M0 0 L1 1'/></svg>");
    if (corpus.paths.empty())
        corpus.paths.push_back("M0 0 L1 1 Z");
    // A self-crossing outline just past the import's bound of points per shape: mutations try both sides of it.
    {
        std::string points;
        for (int i = 0; i < (int)SVGDocument::maxPathPoints + 8; ++i)
            points += std::to_string(i * 37 % 211) + "," + std::to_string(i * 91 % 199) + " ";
        corpus.documents.push_back("<svg><polygon points='" + points + "'/></svg>");
        corpus.paths.push_back("M" + points + "Z");
    }

    engine::Log::SetEchoToStderr(false);
#ifdef FUZZ_HAS_SANITIZER_CALLBACK
    __sanitizer_set_death_callback(DumpCurrent);
#endif

    Mutator mutator(seed);
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::duration<double>(seconds);
    long long runs = 0, rejected = 0;
    // The seeds themselves first, then mutations.
    for (const std::string& seedText : corpus.documents) {
        g_current = seedText;
        rejected += RunDocument(seedText) ? 0 : 1;
    }
    for (const std::string& seedText : corpus.paths) {
        g_current = seedText;
        RunPath(seedText);
    }
    try {
        while (iterations < 0 || runs < iterations) {
            if ((runs & 15) == 0 && std::chrono::steady_clock::now() >= deadline)
                break;
            const bool document = mutator.Below(3) != 0;
            const auto& pool = document ? corpus.documents : corpus.paths;
            g_current = mutator.Mutate(pool[mutator.Below(pool.size())], pool);
            if (document) {
                rejected += RunDocument(g_current) ? 0 : 1;
            } else {
                RunPath(g_current);
            }
            ++runs;
        }
    } catch (const std::exception& e) {
        std::cerr << "fuzz_vector: unexpected exception after " << runs << " inputs: " << e.what() << "\n";
        DumpCurrent();
        return 1;
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "fuzz_vector: " << runs << " inputs in " << elapsed << " s, seed " << seed << ", " << rejected
              << " documents rejected by the import, no fault\n";
    return 0;
}
