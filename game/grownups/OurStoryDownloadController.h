// The story-video service; here, what the grown-ups gate and the share service use: the maker's video channel,
// opened once the gate is passed, and the path of the downloaded story video. The download comes with the story
// video pages.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class OurStoryDownloadController : public engine::Component {
  public:
    static inline engine::Ref<OurStoryDownloadController> Instance;
    std::string youTubeURL;
    std::string videopath;  // the downloaded story video; empty until downloaded

    // Opens the video channel 0.4 s later.
    void getYoutubeLink();

    void Awake() override {
        if (!Instance)
            Instance = this;
    }
};
