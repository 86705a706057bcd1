/*
 * Turns the argument list into an AppOptions in one pass from left to right, stopping at the first
 * argument it cannot accept and returning a message that names it. Small parsers at the top demand
 * that a number fill its whole text; range checks stay with the option that uses the number.
 * Options may come in any order, so the one rule that spans several of them, what --outline needs,
 * is tested after the loop. The help text is a separate literal that has to be kept in step by
 * hand.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <set>

#include "engine/platform/DeepLinks.h"
#include "engine/platform/SimulatedDevice.h"

namespace app {
namespace {

// True only when the number uses up the whole text: "12" passes, while "12px", "+12", " 12" and an
// empty text fail. `out` may be written even on failure ("12px" leaves 12 there), so a caller must
// not use it then.
bool ParseInt(const std::string& text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// The 64-bit twin of ParseInt, for values that an int cannot hold, such as a seed of 4294967295.
bool ParseWhole(const std::string& text, long long& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// std::from_chars also reads "inf" and "nan", which would slip through or confuse the callers'
// range checks, hence the test for a finite value.
bool ParseDouble(const std::string& text, double& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

constexpr int kLargestSide = 16384;

// "WxH" with both sides from 1 to kLargestSide; the error says what is wrong.
engine::Status ParseSize(const std::string& text, int& w, int& h) {
    // Splits at the first x: "1280x800" gives 1280 and 800, while "1x2x3" leaves "2x3" as the
    // height, which is no whole number and fails.
    size_t x = text.find('x');
    // Read as 64-bit so that a side such as 99999999999 still parses and gets the "too large"
    // message below instead of the one about the format.
    long long wide = 0, high = 0;
    auto whole = [](const std::string& part, long long& out) {
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        return ec == std::errc() && ptr == part.data() + part.size();
    };
    // The npos test has to come first: npos + 1 wraps to 0, so without it a plain "800" would be
    // read as both width and height.
    if (x == std::string::npos || !whole(text.substr(0, x), wide) || !whole(text.substr(x + 1), high) || wide <= 0 ||
        high <= 0)
        return engine::Status::Fail("--size needs WIDTHxHEIGHT, e.g. 1280x800");
    if (wide > kLargestSide || high > kLargestSide)
        return engine::Status::Fail("--size " + text + " is too large: each side can be at most " +
                                    std::to_string(kLargestSide) + " pixels");
    // Both sides are now between 1 and kLargestSide, so the casts lose nothing. w and h are
    // written only here, which leaves the caller's size untouched on failure.
    w = static_cast<int>(wide);
    h = static_cast<int>(high);
    return engine::Status::Ok();
}

}  // namespace

std::string UsageText() {
    return "usage: colouring [options]\n"
           "  --help                       show this text\n"
           "  --size WxH                   window size (default 1280x800)\n"
           "  --headless                   run without a display on a fixed 1/60 s step\n"
           "  --frames N                   stop after N frames\n"
           "  --seed N                     seed the game's random numbers (headless runs use a fixed seed)\n"
           "  --verbose                    show every log line on the terminal, not only warnings and errors\n"
           "  --development                run as a development build (the menu shows its development entries)\n"
           "  --script FILE                headless: replay scripted input (see README)\n"
           "  --shot DIR                   headless: folder for the script's shot frames\n"
           "  --data-dir DIR               the app's private data folder\n"
           "  --device KIND                phone | tablet | chromebook | automotive | auto-projection\n"
           "  --country CODE               the device's country (ISO 3166, e.g. DE)\n"
           "  --device-language NAME[/CODE] the device's interface language, as an English name; CODE is the\n"
           "                               language the device settings answer when the name is \"Unknown\"\n"
           "  --offline                    no network reachability\n"
           "  --network auto|wifi|cellular|none  the connection the device reports (default: the machine's)\n"
           "  --cellular-confirm accept|decline|fail  the answer to the cellular-data confirmation\n"
           "  --free-storage-mb MB         the free storage the device reports (default: the real figure)\n"
           "  --download-kbps KB           how fast asset packs download, in KiB a second (default 8192)\n"
           "  --multi-window               the app runs in a split screen or free-form window\n"
           "  --smallest-width-dp DP       the screen's smallest width in dp (default: by device kind)\n"
           "  --sdk-level N                the platform's API level (default 34)\n"
           "  --cutout left|right|both     display cut-outs (a notch) on one or both short sides of the screen\n"
           "  --cutout-depth PX            how deep each cut-out reaches into the screen (default 80)\n"
           "  --fail-call NAME             the platform call NAME fails on this device (repeatable)\n"
           "  --installed-app ID           another app (package id) installed on the device (repeatable)\n"
           "  --open-url URL               hand a link to the game (to the running one, if any, and exit)\n"
           "  --outline PICTURE.svg --out OUTLINE.png [--regions REGIONS.png] [--mode TapToFill|ColorsByNumbers]\n"
           "                               run one picture through import, outline and region map\n"
           "  --outline PICTURE.svg.txt --mode ColorRain --regions MAP.bytes\n"
           "                               a colour-rain picture's region map\n";
}

// Expects the arguments without the program's own name, since the first entry is already read as
// an option. A repeated option replaces its earlier value, except --fail-call and --installed-app,
// which collect. --help does not end the pass, so a bad argument after it still gives an error.
engine::Result<AppOptions> ParseCommandLine(const std::vector<std::string>& args) {
    AppOptions options;
    static const std::set<std::string> kDevices = {"phone", "tablet", "chromebook", "automotive", "auto-projection"};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Fetches the value that follows the current option, or returns false when the option is
        // the last argument. It does not look at what it takes: in "--script --shot" the script
        // becomes "--shot".
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size())
                return false;
            // Moving the loop's own index skips the value, so the next round does not mistake it
            // for an option.
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--offline") {
            options.device.offline = true;
        } else if (arg == "--multi-window") {
            options.device.multiWindow = true;
        } else if (arg == "--network") {
            // value(v) must stand first in these conditions, because it fills the v that the later
            // tests compare.
            if (!value(v) || (v != "auto" && v != "wifi" && v != "cellular" && v != "none"))
                return engine::Status::Fail("--network needs auto, wifi, cellular or none");
            options.device.network = v;
        } else if (arg == "--cellular-confirm") {
            if (!value(v) || (v != "accept" && v != "decline" && v != "fail"))
                return engine::Status::Fail("--cellular-confirm needs accept, decline or fail");
            options.device.cellularConfirmation = v;
        } else if (arg == "--free-storage-mb") {
            double mb = 0;
            // Zero is accepted here, as a device may have no storage left, whereas the download
            // speed below has to be above zero.
            if (!value(v) || !ParseDouble(v, mb) || mb < 0)
                return engine::Status::Fail("--free-storage-mb needs a number of megabytes");
            options.device.freeStorageMb = mb;
        } else if (arg == "--download-kbps") {
            double kbps = 0;
            if (!value(v) || !ParseDouble(v, kbps) || kbps <= 0)
                return engine::Status::Fail("--download-kbps needs a speed above 0");
            options.device.downloadKbps = kbps;
        } else if (arg == "--smallest-width-dp") {
            int dp = 0;
            // Parsed into a local first, so the device profile receives a width only once it is
            // known to be positive.
            if (!value(v) || !ParseInt(v, dp) || dp <= 0)
                return engine::Status::Fail("--smallest-width-dp needs a width");
            options.device.smallestWidthDp = dp;
        } else if (arg == "--sdk-level") {
            // This parses straight into the profile. A rejected number may already be stored
            // there, but `options` is dropped with the error return, so nobody sees it.
            if (!value(v) || !ParseInt(v, options.device.sdkLevel) || options.device.sdkLevel <= 0)
                return engine::Status::Fail("--sdk-level needs a whole number");
        } else if (arg == "--cutout") {
            if (!value(v) || (v != "none" && v != "left" && v != "right" && v != "both"))
                return engine::Status::Fail("--cutout needs none, left, right or both");
            options.device.cutout = v;
        } else if (arg == "--cutout-depth") {
            if (!value(v) || !ParseInt(v, options.device.cutoutDepthPx) || options.device.cutoutDepthPx < 0)
                return engine::Status::Fail("--cutout-depth needs a number of pixels");
        } else if (arg == "--fail-call") {
            if (!value(v) || v.empty())
                return engine::Status::Fail("--fail-call needs the name of a platform call");
            // Inserted, not assigned, so that every --fail-call on the line takes effect.
            options.device.failingCalls.insert(v);
        } else if (arg == "--installed-app") {
            if (!value(v) || !engine::SimulatedDevice::IsValidPackageId(v))
                return engine::Status::Fail("--installed-app needs a package id, e.g. com.example.paint");
            options.device.installedApps.insert(v);
        } else if (arg == "--open-url") {
            if (!value(v))
                return engine::Status::Fail("--open-url needs a link");
            // The link is checked before it is stored, and the reason for a refusal is passed on
            // with the option's name in front.
            if (engine::Status s = engine::DeepLinks::Check(v); !s)
                return engine::Status::Fail("--open-url: " + s.error());
            options.openUrl = v;
        } else if (arg == "--frames") {
            // Negative counts are refused, so the default of -1, run until the script ends, can be
            // had only by leaving the option out. Zero is a valid count.
            if (!value(v) || !ParseInt(v, options.frames) || options.frames < 0)
                return engine::Status::Fail("--frames needs a whole number of frames");
        } else if (arg == "--size") {
            if (!value(v))
                return engine::Status::Fail("--size needs WIDTHxHEIGHT, e.g. 1280x800");
            // ParseSize's message already names --size, so its status is returned as it is.
            if (engine::Status size = ParseSize(v, options.width, options.height); !size)
                return size;
        } else if (arg == "--seed") {
            long long seed = -1;
            // The upper bound is the largest 32-bit value, which makes the cast below lossless:
            // 4294967295 is kept, 4294967296 is refused instead of wrapping to 0.
            if (!value(v) || !ParseWhole(v, seed) || seed < 0 || seed > 0xFFFFFFFFll)
                return engine::Status::Fail("--seed needs a whole number from 0 to 4294967295");
            options.seed = static_cast<std::uint32_t>(seed);
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--development") {
            options.development = true;
        } else if (arg == "--script") {
            if (!value(v))
                return engine::Status::Fail("--script needs a file");
            options.script = v;
        } else if (arg == "--shot") {
            if (!value(v))
                return engine::Status::Fail("--shot needs a folder");
            options.shotDir = v;
        } else if (arg == "--data-dir") {
            if (!value(v))
                return engine::Status::Fail("--data-dir needs a folder");
            options.dataDir = v;
        } else if (arg == "--device") {
            if (!value(v) || !kDevices.count(v))
                return engine::Status::Fail(
                    "--device needs one of phone, tablet, chromebook, automotive, auto-projection");
            options.device.kind = v;
        } else if (arg == "--country") {
            if (!value(v) || v.empty())
                return engine::Status::Fail("--country needs a country code");
            options.device.country = v;
        } else if (arg == "--device-language") {
            if (!value(v) || v.empty())
                return engine::Status::Fail("--device-language needs a language name");
            // Only the part before the slash is checked against the known names; with no slash,
            // find gives npos and substr keeps the whole text.
            const std::string name = v.substr(0, v.find('/'));
            if (!engine::SimulatedDevice::IsKnownLanguageName(name))
                return engine::Status::Fail("--device-language: unknown language " + name +
                                            " (known: " + engine::SimulatedDevice::KnownLanguageNames() + ")");
            // Stored whole, with any "/CODE" still attached, so whoever reads the profile has to
            // split it again.
            options.device.language = v;
        } else if (arg == "--outline") {
            if (!value(v))
                return engine::Status::Fail("--outline needs a picture file");
            options.outlinePicture = v;
        } else if (arg == "--out") {
            if (!value(v))
                return engine::Status::Fail("--out needs a file");
            options.outlineOut = v;
        } else if (arg == "--regions") {
            if (!value(v))
                return engine::Status::Fail("--regions needs a file");
            options.regionsOut = v;
        } else if (arg == "--mode") {
            if (!value(v) || (v != "TapToFill" && v != "ColorsByNumbers" && v != "ColorRain"))
                return engine::Status::Fail("--mode needs TapToFill, ColorsByNumbers or ColorRain");
            options.outlineMode = v;
        } else if (arg.starts_with("colouring:")) {
            // A link on its own, as the desktop hands the game's link scheme over.
            if (engine::Status s = engine::DeepLinks::Check(arg); !s)
                return engine::Status::Fail("link: " + s.error());
            // Shares its field with --open-url, so if both are given the later one on the line
            // wins.
            options.openUrl = arg;
        } else {
            return engine::Status::Fail("unknown option " + arg);
        }
    }
    // A colour-rain region map is the tool's one output in that mode.
    if (!options.outlinePicture.empty() && options.outlineOut.empty() &&
        !(options.outlineMode == "ColorRain" && !options.regionsOut.empty()))
        return engine::Status::Fail("--outline needs --out");
    // --out, --regions and --mode are merely stored when there is no --outline; their absence
    // matters only once a picture is named.
    return options;
}

}  // namespace app
