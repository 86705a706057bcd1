// Runs one road test: a script under tests/roads/ played by the built game (headless) from a fresh data folder, its
// shots compared with the committed reference pictures.
//
//   road_runner --game COLOURING --road ROAD.txt --references DIR --work DIR [--record]
//
// The road's first line may give the game's flags ("# args: --device chromebook --size 2400x1080"). A line
// "# relaunch" (optionally "# relaunch args: ...") ends one launch of the game and starts the next on the same data
// folder; both are comments to the game, so a road is an ordinary script. Every launch must end with status 0.
// A line "# data-file FIXTURE PATH" puts the file FIXTURE (under tests/) at PATH in the fresh data folder before
// the first launch, as the game itself would have stored it (a saved painting "ArtGallery/1.png").
// A line "# expect-data-file PREFIX" asks, after the last launch, for a file in the data folder whose path starts
// with PREFIX ("Outbox/share-001-").
// A line "# web-service" gives the game a web service that accepts every call (a loopback HTTPS server).
// With --record (or COLOURING_RECORD_ROADS=1) the shots become the new references instead of being compared.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/ImageCodec.h"
#include "support/net/LoopbackHttpServer.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A shot matches its reference when at most kMaxDifferentShare of its pixels differ by more than kChannelTolerance
// in some channel (text and edges may shift by a pixel between machines; a moved or missing control does not pass).
constexpr int kChannelTolerance = 40;
constexpr double kMaxDifferentShare = 0.005;

struct Launch {
    std::vector<std::string> args;
    std::string script;
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The words after "args:" in a comment line, when it has them.
std::vector<std::string> ArgsOf(const std::string& line) {
    size_t at = line.find("args:");
    return at == std::string::npos ? std::vector<std::string>{} : Words(line.substr(at + 5));
}

std::vector<Launch> SplitRoad(const std::string& road) {
    std::vector<Launch> launches(1);
    std::istringstream in(road);
    bool first = true;
    for (std::string line; std::getline(in, line); first = false) {
        const std::string trimmed = line.substr(std::min(line.size(), line.find_first_not_of(" \t")));
        if (first && trimmed.rfind("#", 0) == 0 && trimmed.find("args:") != std::string::npos)
            launches.back().args = ArgsOf(trimmed);
        if (trimmed.rfind("# relaunch", 0) == 0) {
            launches.push_back({ArgsOf(trimmed), ""});
            continue;
        }
        launches.back().script += line + "\n";
    }
    return launches;
}

// Runs the game without a shell, its output into `log`; the exit status, or -1 when it did not exit by itself.
int Run(const std::vector<std::string>& argv, const fs::path& log) {
    std::vector<char*> raw;
    for (const std::string& a : argv)
        raw.push_back(const_cast<char*>(a.c_str()));
    raw.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "road: cannot start %s\n", raw[0]);
        return -1;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::set<std::string> PngsIn(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".png")
            names.insert(entry.path().filename().string());
    return names;
}

std::optional<engine::DecodedImage> LoadPng(const fs::path& file) {
    auto bytes = engine::ReadFileBytes(file);
    if (!bytes)
        return std::nullopt;
    auto image = engine::ImageCodec::Decode(*bytes);
    if (!image)
        return std::nullopt;
    return std::move(image.value());
}

// Empty when the shot matches; else why not.
std::string Compare(const fs::path& shotFile, const fs::path& referenceFile) {
    auto shot = LoadPng(shotFile);
    auto reference = LoadPng(referenceFile);
    if (!shot)
        return "cannot read the shot";
    if (!reference)
        return "cannot read the reference";
    if (shot->width != reference->width || shot->height != reference->height)
        return "size " + std::to_string(shot->width) + "x" + std::to_string(shot->height) + ", the reference is " +
               std::to_string(reference->width) + "x" + std::to_string(reference->height);
    std::size_t different = 0;
    for (std::size_t i = 0; i < shot->pixels.size(); ++i) {
        const engine::Color32 a = shot->pixels[i], b = reference->pixels[i];
        const int worst =
            std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        different += worst > kChannelTolerance;
    }
    const double share =
        static_cast<double>(different) / static_cast<double>(std::max<std::size_t>(1, shot->pixels.size()));
    if (share > kMaxDifferentShare) {
        char text[128];
        std::snprintf(text, sizeof text, "%.2f %% of the pixels differ (at most %.2f %% may)", share * 100,
                      kMaxDifferentShare * 100);
        return text;
    }
    return {};
}

void ShowTail(const fs::path& log) {
    auto text = engine::ReadFileText(log);
    if (!text)
        return;
    size_t from = text->size() > 4000 ? text->size() - 4000 : 0;
    std::fprintf(stderr, "--- the game's last output (%s) ---\n%s\n", log.c_str(), text->c_str() + from);
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEchoToStderr(true);
    fs::path game, roadFile, references, work;
    bool record = false;
    if (const char* env = std::getenv("COLOURING_RECORD_ROADS"); env && std::string(env) == "1")
        record = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> fs::path { return i + 1 < argc ? fs::path(argv[++i]) : fs::path(); };
        if (a == "--game")
            game = next();
        else if (a == "--road")
            roadFile = next();
        else if (a == "--references")
            references = next();
        else if (a == "--work")
            work = next();
        else if (a == "--record")
            record = true;
        else {
            std::fprintf(stderr, "road: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (game.empty() || roadFile.empty() || references.empty() || work.empty()) {
        std::fprintf(stderr,
                     "usage: road_runner --game COLOURING --road ROAD.txt --references DIR --work DIR [--record]\n");
        return 2;
    }
    auto road = engine::ReadFileText(roadFile);
    if (!road) {
        std::fprintf(stderr, "road: cannot read %s\n", roadFile.c_str());
        return 2;
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    const fs::path data = work / "data", shots = work / "shots", log = work / "output.txt";
    fs::create_directories(data, ec);
    if (!ec)
        fs::create_directories(shots, ec);
    if (ec) {
        std::fprintf(stderr, "road: cannot make the work folder %s: %s\n", work.c_str(), ec.message().c_str());
        return 1;
    }

    // Files the road lays into the data folder first; both paths stay inside their folders.
    {
        std::istringstream lines(*road);
        const fs::path tests = roadFile.parent_path().parent_path();
        for (std::string line; std::getline(lines, line);) {
            const std::vector<std::string> words = Words(line);
            if (words.size() != 4 || words[0] != "#" || words[1] != "data-file")
                continue;
            const fs::path from = fs::path(words[2]).lexically_normal(), to = fs::path(words[3]).lexically_normal();
            if (from.is_absolute() || to.is_absolute() || *from.begin() == ".." || *to.begin() == "..") {
                std::fprintf(stderr, "road: data-file paths must stay inside tests/ and the data folder: %s\n",
                             line.c_str());
                return 2;
            }
            fs::create_directories((data / to).parent_path(), ec);
            if (ec || !fs::copy_file(tests / from, data / to, fs::copy_options::overwrite_existing, ec) || ec) {
                std::fprintf(stderr, "road: cannot lay %s into the data folder: %s\n", from.c_str(),
                             ec.message().c_str());
                return 1;
            }
        }
    }

    // "# web-service": the game's web service is a loopback HTTPS server, trusted through its own authority, that
    // accepts every call; it serves every launch of the road.
    std::unique_ptr<testsupport::LoopbackHttpServer> service;
    if (road->rfind("# web-service\n", 0) == 0 || road->find("\n# web-service\n") != std::string::npos) {
        const testsupport::TestCertificates& certificates = testsupport::TestCertificates::Get();
        service = std::make_unique<testsupport::LoopbackHttpServer>(
            [](const testsupport::LoopbackRequest&) { return testsupport::LoopbackResponse{.body = "ok"}; },
            &certificates.server);
        const fs::path authority = work / "service-authority.pem";
        if (!engine::WriteFileAtomic(authority, certificates.authorityPem)) {
            std::fprintf(stderr, "road: cannot write %s\n", authority.c_str());
            return 1;
        }
        ::setenv("COLOURING_SERVICE_URL", service->url("").c_str(), 1);
        ::setenv("COLOURING_SERVICE_CA_FILE", authority.c_str(), 1);
    }

    const std::vector<Launch> launches = SplitRoad(*road);
    for (size_t n = 0; n < launches.size(); ++n) {
        const fs::path script = work / ("launch-" + std::to_string(n + 1) + ".txt");
        if (!engine::WriteFileAtomic(script, launches[n].script)) {
            std::fprintf(stderr, "road: cannot write %s\n", script.c_str());
            return 1;
        }
        std::vector<std::string> args = {game.string(), "--headless",    "--data-dir", data.string(),
                                         "--script",    script.string(), "--shot",     shots.string()};
        args.insert(args.end(), launches[n].args.begin(), launches[n].args.end());
        const int status = Run(args, log);
        if (status != 0) {
            std::fprintf(stderr, "road %s: launch %zu ended with status %d\n", roadFile.filename().c_str(), n + 1,
                         status);
            ShowTail(log);
            return 1;
        }
    }

    {
        std::istringstream lines(*road);
        for (std::string line; std::getline(lines, line);) {
            const std::vector<std::string> words = Words(line);
            if (words.size() != 3 || words[0] != "#" || words[1] != "expect-data-file")
                continue;
            bool found = false;
            for (auto it = fs::recursive_directory_iterator(data, ec); !ec && it != fs::recursive_directory_iterator();
                 it.increment(ec))
                if (fs::relative(it->path(), data, ec).generic_string().rfind(words[2], 0) == 0)
                    found = true;
            if (!found) {
                std::fprintf(stderr, "road %s: no file %s* in the data folder\n", roadFile.filename().c_str(),
                             words[2].c_str());
                ShowTail(log);
                return 1;
            }
        }
    }

    const std::set<std::string> taken = PngsIn(shots);
    if (record) {
        fs::create_directories(references, ec);
        for (const std::string& old : PngsIn(references))
            if (!taken.count(old))
                fs::remove(references / old, ec);
        for (const std::string& name : taken)
            if (!fs::copy_file(shots / name, references / name, fs::copy_options::overwrite_existing, ec) || ec) {
                std::fprintf(stderr, "road: cannot record %s into %s: %s\n", name.c_str(), references.c_str(),
                             ec.message().c_str());
                return 1;
            }
        std::printf("road %s: recorded %zu shots into %s\n", roadFile.filename().c_str(), taken.size(),
                    references.c_str());
        return 0;
    }
    const std::set<std::string> expected = PngsIn(references);
    int failures = 0;
    for (const std::string& name : expected)
        if (!taken.count(name)) {
            std::fprintf(stderr, "road %s: shot %s was not taken\n", roadFile.filename().c_str(), name.c_str());
            ++failures;
        }
    for (const std::string& name : taken) {
        if (!expected.count(name)) {
            std::fprintf(stderr, "road %s: shot %s has no reference (record with scripts/record-roads)\n",
                         roadFile.filename().c_str(), name.c_str());
            ++failures;
            continue;
        }
        std::string why = Compare(shots / name, references / name);
        if (!why.empty()) {
            std::fprintf(stderr, "road %s: shot %s does not match its reference: %s (see %s)\n",
                         roadFile.filename().c_str(), name.c_str(), why.c_str(), (shots / name).c_str());
            ++failures;
        }
    }
    if (failures)
        ShowTail(log);
    return failures ? 1 : 0;
}
