// The maker's other apps: the built-in list of 45 apps with their store ids, which of them the device can launch
// (asked once, when the controller starts), and opening one: launched when installed, its store page otherwise.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SpotAdsController : public engine::Component {
  public:
    struct SpotAdsClass {
        std::string ApplicationName;  // the short key: the app's button, banner object and (lower case) banner
        std::string GooglePackageName;
        std::string IOSPackageName;
        std::string AmazonPackageName;
        std::string WindowsPackageName;
        std::string macPackageName;
        bool isApplicationInstall = false;
    };

    static inline engine::Ref<SpotAdsController> Instance;
    static constexpr const char* kReferrer = "&referrer=utm_source%3DSA%26utm_campaign%3DDrawing";

    std::vector<SpotAdsClass> lstSpotAdsDisplay;

    // The built-in rows, in their fixed order, none marked installed.
    static std::vector<SpotAdsClass> Apps();
    // The installed flag of the first record with that key; false for an unknown key.
    bool isApplicationInstall(const std::string& ApplicationName) const;
    // Launches the app when it is installed, else opens its store page; an unknown key opens nothing.
    void OpenApplicationInDevice(const std::string& ApplicationName);
    // Launches an installed package; false when the device refused.
    bool onPlayButton(const std::string& PackageName);
    void OpenStore(int NavigateURLIndex);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void CheckInstalled();
    bool started_ = false;
};
