#include "engine/platform/SimulatedDevice.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/platform/Log.h"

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

}  // namespace

SimulatedDevice SimulatedDevice::Current() {
    if (Runtime* runtime = Runtime::TryCurrent())
        return SimulatedDevice(runtime->device());
    return SimulatedDevice(DeviceProfile{});
}

Status SimulatedDevice::Call(std::string_view name) const {
    if (profile_.failingCalls.count(std::string(name)))
        return Status::Fail("java.lang.NoSuchMethodError: no method " + std::string(name) + " on this device");
    return Status::Ok();
}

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

int SimulatedDevice::getDisplayId() const {
    return profile_.kind == "auto-projection" ? 2 : kDefaultDisplay;
}

int SimulatedDevice::getDisplayType() const {
    return profile_.kind == "auto-projection" ? kDisplayTypeVirtual : kDisplayTypeInternal;
}

bool SimulatedDevice::isInMultiWindowMode() const {
    return profile_.multiWindow.value_or(profile_.kind == "chromebook");
}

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

Rect SimulatedDevice::safeArea(int width, int height) const {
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

std::string SimulatedDevice::languageName() const {
    return profile_.language.substr(0, profile_.language.find('/'));
}

std::string SimulatedDevice::selectedLanguageCode() const {
    const auto slash = profile_.language.find('/');
    if (slash != std::string::npos)
        return profile_.language.substr(slash + 1);
    return languageCode();
}

std::string SimulatedDevice::languageCode() const {
    const std::string name = engine::ToLowerAscii(languageName());
    for (const auto& [language, code] : kLanguageCodes)
        if (name == language)
            return code;
    return "";
}

std::string SimulatedDevice::model() const {
    return "Simulated " + profile_.kind;
}

std::string SimulatedDevice::operatingSystem() const {
    std::ostringstream out;
    out << "Android OS " << profile_.release << " / API-" << profile_.sdkLevel << " (simulated " << profile_.kind
        << ")";
    return out.str();
}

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
    for (size_t i = 0; i < pattern.size(); ++i)
        out << (i ? "," : "") << pattern[i];
    Log::Info("Vibration", "pattern", out.str(), "repeat", repeat);
}

void SimulatedDevice::CancelVibration() const {
    if (hasVibrator())
        Log::Info("Vibration", "cancel");
}

}  // namespace engine
