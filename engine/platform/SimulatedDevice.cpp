/*
 * Answers device queries from a DeviceProfile instead of real hardware. Current wraps the running
 * runtime's profile, or a default one when there is none, and the const methods derive their
 * answers from it, mostly from its kind. Calls named in the profile's failingCalls can be made to
 * fail, which isAppInstalled checks before looking at its argument. Vibration has no effect beyond
 * a log line.
 */
#include "engine/platform/SimulatedDevice.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

// Interface languages a device may report, by English name.
const std::pair<const char*, const char*> kLanguageCodes[] = {
    {"english", "EN"},    {"arabic", "AR"},     {"persian", "FA"},   {"farsi", "FA"},     {"urdu", "UR"},
    {"hebrew", "IW"},     {"german", "DE"},     {"french", "FR"},    {"spanish", "ES"},   {"italian", "IT"},
    {"portuguese", "PT"}, {"dutch", "NL"},      {"russian", "RU"},   {"ukrainian", "UK"}, {"polish", "PL"},
    {"turkish", "TR"},    {"greek", "EL"},      {"swedish", "SV"},   {"norwegian", "NO"}, {"danish", "DA"},
    {"finnish", "FI"},    {"czech", "CS"},      {"hungarian", "HU"}, {"romanian", "RO"},  {"hindi", "HI"},
    {"marathi", "MR"},    {"bengali", "BN"},    {"tamil", "TA"},     {"telugu", "TE"},    {"kannada", "KN"},
    {"malayalam", "ML"},  {"japanese", "JA"},   {"korean", "KO"},    {"chinese", "ZH"},   {"thai", "TH"},
    {"vietnamese", "VI"}, {"indonesian", "ID"}, {"malay", "MS"},     {"swahili", "SW"},   {"yoruba", "YO"},
};

// The names the platform reports a device's interface language by ("Unknown" when it cannot name it).
constexpr std::string_view kPlatformLanguageNames[] = {
    "Afrikaans",
    "Albanian",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bengali",
    "Bhojpuri",
    "Bulgarian",
    "Burmese",
    "Catalan",
    "Chinese",
    "Croatian",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Farsi",
    "Filipino",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Gujarati",
    "Hebrew",
    "Hindi",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Kannada",
    "Kazakh",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Malay",
    "Malayalam",
    "Marathi",
    "Nepali",
    "Norwegian",
    "Persian",
    "Polish",
    "Portuguese",
    "Punjabi",
    "Romanian",
    "Russian",
    "Serbian",
    "SerboCroatian",
    "Sinhala",
    "Slovak",
    "Slovenian",
    "Somali",
    "Spanish",
    "Swahili",
    "Swedish",
    "Tamil",
    "Telugu",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Urdu",
    "Vietnamese",
    "Yoruba",
    "Zulu",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

}  // namespace

// Compares exactly, including letter case: "English" is known, "english" is not.
bool SimulatedDevice::IsKnownLanguageName(std::string_view name) {
    for (std::string_view known : kPlatformLanguageNames)
        if (name == known)
            return true;
    return false;
}

// Joins the names in table order with ", ", giving text that starts "Afrikaans, Albanian, Arabic".
std::string SimulatedDevice::KnownLanguageNames() {
    std::string all;
    for (std::string_view known : kPlatformLanguageNames)
        all += (all.empty() ? "" : ", ") + std::string(known);
    return all;
}

SimulatedDevice SimulatedDevice::Current() {
    if (Runtime* runtime = Runtime::TryCurrent())
        return SimulatedDevice(runtime->device());
    return SimulatedDevice(DeviceProfile{});
}

// Stands in for a platform method call: it fails with a Java-style message if the profile lists
// the name, and otherwise just reports success.
Status SimulatedDevice::Call(std::string_view name) const {
    if (profile_.failingCalls.count(std::string(name)))
        return Status::Fail("java.lang.NoSuchMethodError: no method " + std::string(name) + " on this device");
    return Status::Ok();
}

// Accepts 1 to 255 ASCII letters, digits, underscores and dots in the default C locale, where no
// segment between dots may be empty: "com.example.app" passes, while ".app", "app." and "com..app"
// do not.
bool SimulatedDevice::IsValidPackageId(std::string_view id) {
    if (id.empty() || id.size() > 255 || id.front() == '.' || id.back() == '.')
        return false;
    char last = 0;
    for (char c : id) {
        // isalnum is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes, hence the cast.
        const bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
        if (!ok || (c == '.' && last == '.'))
            return false;
        last = c;
    }
    return true;
}

// A value of false means a well-formed id that is not in the installed list; a failing call or a
// malformed id comes back as an error instead. The call is tested first, so its error hides a bad
// id.
Result<bool> SimulatedDevice::isAppInstalled(std::string_view packageId) const {
    if (Status s = Call("getLaunchIntentForPackage"); !s)
        return Result<bool>::Fail(s.error());
    if (!IsValidPackageId(packageId))
        return Result<bool>::Fail("not a package id: " + std::string(packageId));
    return profile_.installedApps.count(std::string(packageId)) > 0;
}

// A feature name not handled here is reported as absent. An "auto-projection" device counts as a
// phone for telephony but not as automotive, because the car merely shows the phone's display.
bool SimulatedDevice::hasSystemFeature(std::string_view feature) const {
    if (feature == kAutomotiveFeature)
        return profile_.kind == "automotive";
    if (feature == kChromebookFeature)
        return profile_.kind == "chromebook";
    if (feature == "android.hardware.touchscreen")
        return true;
    if (feature == "android.hardware.telephony")
        return profile_.kind == "phone" || profile_.kind == "auto-projection";
    return false;
}

// Must agree with getDisplayType: a projecting phone reports a non-default id together with the
// virtual type, other kinds the default id with the internal type.
int SimulatedDevice::getDisplayId() const {
    return profile_.kind == "auto-projection" ? 2 : kDefaultDisplay;
}

int SimulatedDevice::getDisplayType() const {
    return profile_.kind == "auto-projection" ? kDisplayTypeVirtual : kDisplayTypeInternal;
}

bool SimulatedDevice::isInMultiWindowMode() const {
    // An explicit setting in the profile wins, even false on a Chromebook; without one, a
    // Chromebook alone counts as multi-window.
    return profile_.multiWindow.value_or(profile_.kind == "chromebook");
}

// A width set in the profile overrides the value for the kind, and a kind not named here gets the
// phone's width.
int SimulatedDevice::smallestScreenWidthDp() const {
    if (profile_.smallestWidthDp)
        return *profile_.smallestWidthDp;
    if (profile_.kind == "tablet")
        return 800;
    if (profile_.kind == "chromebook")
        return 768;
    if (profile_.kind == "automotive")
        return 600;
    return 411;  // phone, and a phone projecting to a car
}

// In landscape at 2000 x 1000 with cut-outs on both sides 100 deep, the result is {100, 0, 1800,
// 1000}. Upright at 1000 x 2000 with "left" alone it is {0, 0, 1000, 1900}: the strip is lost at
// the top and y counts from the bottom edge. A square screen is treated as landscape.
Rect SimulatedDevice::safeArea(int width, int height) const {
    // Negative sizes become 0, because std::clamp below requires an upper bound that is not under
    // its lower bound.
    const float w = static_cast<float>(std::max(width, 0)), h = static_cast<float>(std::max(height, 0));
    const bool landscape = w >= h;
    // A cut-out never takes more than a quarter of the screen, so the safe area keeps a sensible size.
    const float depth = std::clamp(static_cast<float>(profile_.cutoutDepthPx), 0.0f, (landscape ? w : h) / 4);
    const float left = profile_.cutout == "left" || profile_.cutout == "both" ? depth : 0;
    const float right = profile_.cutout == "right" || profile_.cutout == "both" ? depth : 0;
    if (landscape)
        return {left, 0, w - left - right, h};
    return {0, right, w, h - left - right};  // turned upright: left is the top edge, right the bottom
}

std::string SimulatedDevice::countryCode() const {
    return engine::ToUpperAscii(profile_.country);
}

// The profile's language is a name with an optional code after a slash. "Hindi/MR" gives "Hindi";
// without a slash find returns npos and substr keeps the whole string.
std::string SimulatedDevice::languageName() const {
    return profile_.language.substr(0, profile_.language.find('/'));
}

// The code after the slash, if present, takes precedence over the one looked up by name:
// "Hindi/MR" gives "MR", plain "Hindi" gives "HI". It is returned as written, without a check
// against the table.
std::string SimulatedDevice::selectedLanguageCode() const {
    const auto slash = profile_.language.find('/');
    if (slash != std::string::npos)
        return profile_.language.substr(slash + 1);
    return languageCode();
}

std::string SimulatedDevice::languageCode() const {
    // The table's names are lower case, so the profile's name is lowered to match. Several names
    // may share a code, as "persian" and "farsi" do, and a name without an entry, such as
    // "Basque", gives an empty string.
    const std::string name = engine::ToLowerAscii(languageName());
    for (const auto& [language, code] : kLanguageCodes)
        if (name == language)
            return code;
    return "";
}

std::string SimulatedDevice::model() const {
    return "Simulated " + profile_.kind;
}

// Builds text of the form "Android OS 13 / API-33 (simulated phone)" from the release, SDK level
// and kind.
std::string SimulatedDevice::operatingSystem() const {
    std::ostringstream out;
    out << "Android OS " << profile_.release << " / API-" << profile_.sdkLevel << " (simulated " << profile_.kind
        << ")";
    return out.str();
}

// Also gates the vibration calls below: on other kinds, "auto-projection" included, they return
// without logging.
bool SimulatedDevice::hasVibrator() const {
    return profile_.kind == "phone" || profile_.kind == "tablet";
}

void SimulatedDevice::Vibrate(std::int64_t milliseconds) const {
    if (!hasVibrator())
        return;
    Log::Info("Vibration", milliseconds, "ms");
}

void SimulatedDevice::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) const {
    if (!hasVibrator())
        return;
    std::ostringstream out;
    // The pattern is logged as comma-separated numbers, so {0, 100, 50} becomes "0,100,50" and an
    // empty pattern an empty string.
    for (size_t i = 0; i < pattern.size(); ++i)
        out << (i ? "," : "") << pattern[i];
    Log::Info("Vibration", "pattern", out.str(), "repeat", repeat);
}

void SimulatedDevice::CancelVibration() const {
    if (hasVibrator())
        Log::Info("Vibration", "cancel");
}

}  // namespace engine
