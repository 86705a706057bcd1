// The story-video service: the story video arrives once as the content bundle "tweducation" and is kept as a file
// in the data folder. It says whether the file is there, queues the bundle on request, writes the file atomically
// on a worker when the bundle arrives and then reports through a static event; it also opens the maker's video
// channel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class AssetInfo;

class OurStoryDownloadController : public engine::Component {
  public:
    static constexpr const char* kFileName = "tellowind-our-story-passion-project-kids-education.mp4";
    static constexpr const char* kOldFileName = "InspirationBehindKidsApps.mp4";
    static inline engine::Ref<OurStoryDownloadController> Instance;
    // True once the file is written; false when a foreground download failed.
    static inline engine::Event<bool> OnVideoDownloadCompleted;

    std::string youTubeURL;
    std::string videopath;  // the story video file
    std::string bundleName = "tweducation";

    // Queues the bundle when the file is missing (the caller has checked the network); listens once however often
    // it is called.
    void StartVideoDownloading();
    bool isVideoDownloadAtPath() const;
    // Opens the video channel 0.4 s later.
    void getYoutubeLink();
    // The finished-bundle handler: other categories are ignored.
    void OnBundleFinished(const std::shared_ptr<AssetInfo>& request);
    // Whether a write is running on the worker.
    bool writing() const { return writing_; }

    // The paths from the data folder; an old file moves to the new name, and with both the old one goes.
    void SetPaths(const std::string& dataFolder);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Routine WriteVideo(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
    engine::Subscription finished_;
    bool writing_ = false;
    bool listening_ = false;
};
