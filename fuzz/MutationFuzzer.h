// The shared loop of the seeded mutation fuzzers (one program per target): seeds read from files and folders,
// deterministic mutations (bit flips, inserted and deleted bytes, copied ranges, dictionary pieces, splices of other
// seeds, long repeats), a time or input bound, and the input being run written out when a sanitizer stops the run.
//
//   fuzz_<target> [--seconds S] [--iterations N] [--seed K] CORPUS...
// CORPUS entries are files or folders (searched recursively); files whose names end with one of the target's
// extensions seed it, whole or (line extensions) one seed per non-empty line. Any exception that leaves the target
// stops the run with exit code 1.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

#if defined(__SANITIZE_ADDRESS__) && defined(__has_include)
#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
// Defined only in address sanitizer builds that have the header. Without it a sanitizer stop
// writes no input file; exceptions and failed properties still do.
#define FUZZ_HAS_SANITIZER_CALLBACK 1
#endif
#endif

namespace fuzz {

namespace fs = std::filesystem;

// `run` has to be set, since Main calls it without a test. The dictionary may be empty: the
// mutations that need it then change nothing. maxInputSize is in bytes, 65536 by default, and
// limits seeds as well as mutated inputs.
struct Target {
    const char* name;                         // "fuzz_xml": names the crash file too
    std::vector<std::string> extensions;      // seed files: ".xml", ".svg", ...
    std::vector<std::string> lineExtensions;  // seed files read one seed per line: ".txt"
    std::vector<std::string> dictionary;      // pieces that make mutations reach deeper than random bytes
    std::size_t maxInputSize = 1 << 16;
    std::function<void(const std::string&)> run;
    std::vector<std::string> builtInSeeds;  // seeds made by the program (packed bundles, ciphertexts)
};

// Draws everything from one generator, so the same seed number, seed list and dictionary give the
// same inputs with the same standard library. An added or reordered draw changes the inputs that
// follow it.
class Mutator {
  public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    std::size_t Below(std::size_t n) {
        // For n of 0, n - 1 would wrap to the largest size. The 0 returned then is no valid index,
        // so callers test for empty containers first.
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

    // Applies one to six random edits to its own copy of the input, so the seed it came from stays
    // as it was. An empty input is allowed and can grow by insertion.
    std::string Mutate(std::string input, const std::vector<std::string>& others, const Target& target) {
        const std::vector<std::string>& words = target.dictionary;
        const std::size_t rounds = 1 + Below(6);
        for (std::size_t r = 0; r < rounds; ++r) {
            // Ranges from 0 to the size inclusive, so an insertion can also append. The deletion
            // below has to exclude the position at the very end.
            const std::size_t at = Below(input.size() + 1);
            switch (Below(8)) {
                case 0:
                    // Flips one bit of one byte: bit 5, for example, turns 'A' (0x41) into 'a'
                    // (0x61).
                    if (!input.empty())
                        input[Below(input.size())] ^= static_cast<char>(1 << Below(8));
                    break;
                case 1:
                    input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(Below(256)));
                    break;
                case 2:
                    // Removes 1 to 32 bytes without passing the end: at position 90 of 100, at
                    // most 10.
                    if (at < input.size())
                        input.erase(at, 1 + Below(std::min<std::size_t>(input.size() - at, 32)));
                    break;
                case 3:
                    if (!input.empty()) {
                        const std::size_t from = Below(input.size());
                        // substr makes a separate copy first, so the insertion may fall inside the
                        // range being copied.
                        input.insert(at, input.substr(from, 1 + Below(std::min<std::size_t>(input.size() - from, 64))));
                    }
                    break;
                case 4:
                // Shares its body with case 4, so a dictionary piece is inserted on two draws out
                // of eight.
                case 5:
                    if (!words.empty())
                        input.insert(at, words[Below(words.size())]);
                    break;
                case 6:
                    if (!others.empty()) {
                        const std::string& other = others[Below(others.size())];
                        if (!other.empty()) {
                            // Splices 1 to 256 bytes of a seed, which may be the very seed this
                            // input began as.
                            const std::size_t from = Below(other.size());
                            input.insert(
                                at, other.substr(from, 1 + Below(std::min<std::size_t>(other.size() - from, 256))));
                        }
                    }
                    break;
                case 7:
                    if (!words.empty()) {
                        const std::string& piece = words[Below(words.size())];
                        std::string repeated;
                        // Repeats one piece 1 to 64 times, which can reach depth or length limits:
                        // "(" may become 64 open brackets in a row.
                        for (std::size_t n = 1 + Below(64); n > 0; --n)
                            repeated += piece;
                        input.insert(at, repeated);
                    }
                    break;
            }
        }
        // Trimmed once after all rounds, so the input may exceed the limit in between.
        if (input.size() > target.maxInputSize)
            input.resize(target.maxInputSize);
        return input;
    }

  private:
    std::mt19937 random_;
};

// Holds the input being run where DumpCurrent can reach it, since a death callback receives no
// arguments. As the static of an inline function, it is one object for the whole program.
inline std::string& CurrentInput() {
    static std::string current;
    return current;
}

inline const char*& CurrentName() {
    // Keeps the pointer and not the text, so the name given by the target must outlive the run.
    static const char* name = "fuzz";
    return name;
}

inline void DumpCurrent() {
    // Goes to the working directory and replaces an earlier dump of the same target. Binary mode
    // keeps zero bytes and line ends exact.
    const std::string file = std::string(CurrentName()) + "-crash.bin";
    if (std::FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(CurrentInput().data(), 1, CurrentInput().size(), f);
        std::fclose(f);
        std::fprintf(stderr, "%s: input written to %s\n", CurrentName(), file.c_str());
    }
}

inline bool EndsWithOneOf(const fs::path& file, const std::vector<std::string>& extensions) {
    const std::string name = file.filename().string();
    for (const std::string& extension : extensions)
        if (name.size() >= extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
            return true;
    return false;
}

inline bool Seeds(const fs::path& file, const Target& target) {
    return EndsWithOneOf(file, target.extensions) || EndsWithOneOf(file, target.lineExtensions);
}

inline void LoadSeed(const fs::path& file, const Target& target, std::vector<std::string>& seeds) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    // A file that matches both lists is read by lines. One named directly on the command line need
    // not match either list and is then taken whole; an empty file taken whole gives one empty
    // seed.
    if (!EndsWithOneOf(file, target.lineExtensions)) {
        seeds.push_back(buffer.str());
        return;
    }
    for (std::string line; std::getline(buffer, line);)
        if (!line.empty())
            seeds.push_back(line);
}

// Returns 0 when a bound is reached without a fault, 1 after an exception, and 2 for an unreadable
// entry or no seeds.
inline int Main(int argc, char** argv, const Target& target) {
    double seconds = 10;
    long long iterations = -1;
    unsigned seed = 1;
    std::vector<std::string> seeds = target.builtInSeeds;
    CurrentName() = target.name;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without a value, falls through and is treated as a path.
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
        std::error_code ec;
        if (fs::is_directory(arg, ec)) {
            std::vector<fs::path> files;
            for (fs::recursive_directory_iterator it(arg, ec), end; !ec && it != end; it.increment(ec))
                if (it->is_regular_file(ec) && Seeds(it->path(), target))
                    files.push_back(it->path());
            std::sort(files.begin(), files.end());  // a fixed order keeps runs repeatable
            for (const fs::path& file : files)
                LoadSeed(file, target, seeds);
        } else if (fs::is_regular_file(arg, ec)) {
            LoadSeed(arg, target, seeds);
        } else {
            std::cerr << target.name << ": cannot read " << arg << "\n";
            return 2;
        }
    }
    if (seeds.empty()) {
        std::cerr << "usage: " << target.name << " [--seconds S] [--iterations N] [--seed K] CORPUS...\n";
        return 2;
    }
    for (std::string& s : seeds)
        if (s.size() > target.maxInputSize)
            s.resize(target.maxInputSize);

    engine::Log::SetEchoToStderr(false);
#ifdef FUZZ_HAS_SANITIZER_CALLBACK
    // A sanitizer ends the process without an exception for Main to catch, so this callback writes
    // the input out.
    __sanitizer_set_death_callback(DumpCurrent);
#endif
    Mutator mutator(seed);
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::duration<double>(seconds);
    long long runs = 0;
    try {
        // The seeds run unchanged first. They do not count as runs, and neither bound cuts this
        // pass short.
        for (const std::string& s : seeds) {
            CurrentInput() = s;
            target.run(s);
        }
        while (iterations < 0 || runs < iterations) {
            // The clock is read at runs 0, 16, 32 and so on, so up to 15 more inputs may run past
            // the deadline.
            if ((runs & 15) == 0 && std::chrono::steady_clock::now() >= deadline)
                break;
            // Stored before the target runs, so a dump holds the input at fault. Mutation starts
            // from a seed and not from the last input, so edits do not pile up from run to run.
            CurrentInput() = mutator.Mutate(seeds[mutator.Below(seeds.size())], seeds, target);
            target.run(CurrentInput());
            ++runs;
        }
    } catch (const std::exception& e) {
        std::cerr << target.name << ": unexpected exception after " << runs << " inputs: " << e.what() << "\n";
        DumpCurrent();
        return 1;
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << target.name << ": " << runs << " inputs in " << elapsed << " s from " << seeds.size()
              << " seeds, seed " << seed << ", no fault\n";
    return 0;
}

// Stops the run as a fault when a property the target checks does not hold.
inline void Require(bool holds, const char* what) {
    if (!holds) {
        std::cerr << CurrentName() << ": property failed: " << what << "\n";
        // abort does not unwind to the handler in Main, so the input is written out here first.
        DumpCurrent();
        std::abort();
    }
}

}  // namespace fuzz
