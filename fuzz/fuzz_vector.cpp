// Deterministic mutation fuzzer for the vector import: mutates a seed corpus of SVG pictures and path data and
// feeds the document parser (through the XML reader), the drawing walk, the path data and the shape outlines.
// Faults are found by the sanitizers of a COLOURING_SANITIZE build (see scripts/fuzz); any exception other than
// the import's own errors stops the run.
//
//   fuzz_vector [--seconds S] [--iterations N] [--seed K] CORPUS...
// *.svg files seed whole documents, every line of *.txt files seeds path data; an input that looks like markup
// runs through the document import, any other through the path, point and transform parsers.
#include <string>
#include <vector>

#include "fuzz/MutationFuzzer.h"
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

namespace {

using namespace PinseloPro::Vectrine;
namespace fs = std::filesystem;

// Pieces that make mutations reach deeper than random bytes do.
const std::vector<std::string> kDictionary = {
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

// A rejected text is walked all the same: what was read before the fault stays in the document.
void RunDocument(const std::string& text) {
    VectrineImporter importer(text, "fuzz");
    const bool read = importer.Import().ok();
    fuzz::Require(!read || importer.document || !importer.svgDocumentLayers.empty(), "an imported text has a document");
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

void Run(const std::string& text) {
    if (text.find('<') != std::string::npos)
        RunDocument(text);
    else
        RunPath(text);
}

// A self-crossing outline just past the import's bound of points per shape: mutations try both sides of it.
std::vector<std::string> LongOutlineSeeds() {
    std::string points;
    for (int i = 0; i < (int)SVGDocument::maxPathPoints + 8; ++i)
        points += std::to_string(i * 37 % 211) + "," + std::to_string(i * 91 % 199) + " ";
    return {"<svg><path d='M0 0 L1 1'/></svg>", "M0 0 L1 1 Z", "<svg><polygon points='" + points + "'/></svg>",
            "M" + points + "Z"};
}

}  // namespace

int main(int argc, char** argv) {
    const fuzz::Target target{
        .name = "fuzz_vector",
        .extensions = {".svg"},
        .lineExtensions = {".txt"},
        .dictionary = kDictionary,
        .maxInputSize = 1 << 20,  // large enough for paths past the import's outline bounds
        .run = Run,
        .builtInSeeds = LongOutlineSeeds(),
    };
    return fuzz::Main(argc, argv, target);
}
