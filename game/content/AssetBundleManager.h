// The registry of loaded content bundles and the facade the game reaches them through: every loaded bundle's
// request by name (filled by the download queue), the current language bundle, the names of the fixed bundles and
// the category test of a bundle name. It makes sure the other content managers exist, chooses and requests the
// voice bundle at start, reacts to finished downloads (switching the interface language when the awaited language
// pack arrives, marking the first arrival of the colour-rain, banner and room bundles), maps voice-line titles to
// clip names, and serves the founder-speech clips and the banners of other apps. Also the first-launch language
// detection mode the language screens share.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/content/Bundle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/content/AssetInfo.h"

class AssetBundleManager : public engine::Component {
  public:
    static inline engine::Ref<AssetBundleManager> Instance;

    // Every loaded bundle's request by name; written only by the download queue, never emptied during a run (it is
    // emptied when the run's manager goes).
    static inline std::map<std::string, std::shared_ptr<AssetInfo>> dictDownloadedBundles;
    // The bundle the voice and motivational clips are loaded from.
    static inline std::shared_ptr<const engine::Bundle> currentLangBundle;
    // One picture per lower-cased banner name, made once for the run (none when it could not be made).
    static inline std::map<std::string, std::shared_ptr<engine::Sprite>> dictBannerPictures;

    static inline const std::string engBundleName = "sound_en";
    static inline const std::string assetNameSpeech = "speechfounder";
    static inline const std::string assetNameMoreAppsBanner = "moreappsbanner";
    static inline const std::string assetNameZumpoGardenBundle = "zumpogarden";
    static inline const std::string ZumpoRoomRevampBundle = "zumporoomrewamp";
    static inline const std::string ColorRainModeBundle = "colorrainmodebundle";

    // The user gave up waiting for a first-launch language pack (set and cleared by the download popups).
    static inline bool isLanguageDownloadSkiped = false;

    // Banner bytes larger than this, or pictures wider or taller than this, are refused.
    static constexpr std::size_t kMaxBannerBytes = 4u << 20;
    static constexpr int kMaxBannerSide = 2048;

    bool isFirstLaunchDetection = false;           // the first-launch language detection is running
    bool isDownloadingCanceledForcefully = false;  // the download popup gave up: a late pack switches nothing
    engine::Ref<engine::GameObject> loading;       // the language download popup object

    // True when `name` is not empty and a bundle is registered under it.
    bool isBundleContains(const std::string& name) const;
    // The registered bundle of `name`; null when there is none (callers test isBundleContains first).
    std::shared_ptr<const engine::Bundle> GetAssetBundle(const std::string& name) const;

    // The category of a bundle name: substring tests on the lower-cased name, the first match wins.
    static AssetCategory GetCategoryFromAssetBundleName(const std::string& name);

    // --- Requests ----------------------------------------------------------------------------------------------
    // The start-up voice choice, 0.5 s after every enabling: the stored language pack or English, then the
    // colour-rain bundle when online with room enough or loaded before.
    void LoadSoundBundle();
    // Makes the registered English pack current and switches to English; queues it when it is not registered.
    void LoadEnglishBundle();
    void LoadColorRainModeBundle();
    void LoadZumpoGardenBundle();
    // Queues the founder speech when speech is available (device and interface both in English).
    void DownloadSpeechBundle();
    // Whether the founder speech is registered; when not, and the device is online, requests it.
    bool IsSpeechBundleDownloaded();
    void DownloadBannerBundle();

    // --- Content -----------------------------------------------------------------------------------------------
    // The clip `name` of the founder-speech bundle; none when that bundle is not loaded or lacks it.
    std::shared_ptr<const engine::AudioClip> GetAssetBundleSoundForSpeech(const std::string& name) const;
    // The banner picture of `name` (ignoring case) from the banner bundle: decoded ".bytes" or a picture asset;
    // none when the bundle is not loaded, has neither, or the image is refused (too big or not PNG/JPEG, logged).
    std::shared_ptr<engine::Sprite> GetAssetBundleImageForBanner(const std::string& name);
    // The voice or praise line of an English title ("Good Job") from the current language bundle, under the clip
    // name of the language in force; none when there is no current language bundle or no such clip.
    static std::shared_ptr<const engine::AudioClip> LoadAudioFromAssetBundle(const std::string& title);
    // The clip name a title is stored under in the language bundle of the language in force.
    static std::string VoiceClipName(const std::string& title);
    // The clip id of a title for the newer languages ("Good Job" -> "good_job"); empty when it has none.
    static std::string checkForLangNewName(const std::string& title);
    // The stored first-launch language code, upper-cased, "ZHSI"/"ZHTR" read as "ZHsi"/"ZHtr"; "N/A" when empty
    // or not stored.
    std::string FirstLaunchDownloadingBundle() const;

    // The handler of the download queue's finished event.
    void OnDownloadedAssetBundle(const std::shared_ptr<AssetInfo>& info);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The run's bundles go with the manager that loaded them: a later run in the same process starts with none.
    void OnDestroy() override;

  private:
    // Hands a request of this name, with nothing else set, to the download queue.
    static void QueueRequest(const std::string& name);
    void OnLanguagePackDownloaded(const AssetInfo& info);
    void OnColorRainBundleDownloaded(const AssetInfo& info);
    // The room bundle's arrival: the first marks the main menu and the key; every one may request the garden.
    void OnZumpoRoomBundleDownloaded(const AssetInfo& info);
    void EnsureContentManagers();

    engine::Subscription finished_;
};
