// The simulated device: answers what the game asks the phone's platform (system features, display, window mode,
// screen width, build version, country, language, vibration) from the device flags.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DeviceProfile.h"
#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace engine {

class SimulatedDevice {
  public:
    // The platform's display constants.
    static constexpr int kDefaultDisplay = 0;
    static constexpr int kDisplayTypeInternal = 1;
    static constexpr int kDisplayTypeVirtual = 5;
    static constexpr std::string_view kAutomotiveFeature = "android.hardware.type.automotive";
    static constexpr std::string_view kChromebookFeature = "org.chromium.arc.device_management";

    explicit SimulatedDevice(DeviceProfile profile) : profile_(std::move(profile)) {}
    // The device of the running game (the default profile when no runtime exists).
    static SimulatedDevice Current();

    const DeviceProfile& profile() const { return profile_; }

    // A platform call as the game's bridge makes it ("getDisplay", "isInMultiWindowMode", ...): fails with the
    // platform's error text when the device flags list the call as failing.
    Status Call(std::string_view name) const;

    bool hasSystemFeature(std::string_view feature) const;
    // The display the app is shown on: an Android Auto projection is a virtual display other than the default.
    int getDisplayId() const;
    int getDisplayType() const;
    bool isInMultiWindowMode() const;
    int smallestScreenWidthDp() const;
    // The part of a width x height screen (pixels, origin bottom left) free of display cut-outs. A cut-out on the
    // left side lies on the top edge of a portrait screen, one on the right side on its bottom edge.
    Rect safeArea(int width, int height) const;
    int sdkInt() const { return profile_.sdkLevel; }
    const std::string& release() const { return profile_.release; }
    // Upper-case country code, e.g. "US".
    std::string countryCode() const;
    // The interface language as an English name ("English") and as an upper-case code ("EN"; empty if unknown).
    // The language flag may add, after a "/", the code the maker's plug-in answers ("Unknown/HI"); the name is
    // the part before it.
    std::string languageName() const;
    // True for a name the platform reports a language by ("Arabic", "ChineseSimplified", "Unknown", ...).
    static bool IsKnownLanguageName(std::string_view name);
    // Those names, comma-separated, for error messages.
    static std::string KnownLanguageNames();
    std::string languageCode() const;
    // The maker's plug-in call "getDeviceSelectedLanguage": the language chosen in the device settings, as a code.
    // The code after "/" in the language flag, else the code of the name; empty when unknown.
    std::string selectedLanguageCode() const;
    std::string model() const;
    std::string operatingSystem() const;

    // The package manager: whether another app is installed and can be launched. Fails with the platform's error
    // text when "getLaunchIntentForPackage" is listed as failing.
    Result<bool> isAppInstalled(std::string_view packageId) const;
    // A package id as the platform writes them: dot-separated names of letters, digits and "_", at most 255
    // bytes.
    static bool IsValidPackageId(std::string_view packageId);

    bool hasVibrator() const;
    // Vibration is logged ("Vibration ..."), never felt.
    void Vibrate(std::int64_t milliseconds) const;
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) const;
    void CancelVibration() const;

  private:
    DeviceProfile profile_;
};

}  // namespace engine
