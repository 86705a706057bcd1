// The start-up scene's controller: loads the main scene, where the start-up sequencer takes over.
#pragma once

#include "engine/core/Component.h"

class LoadingScreen : public engine::Component {
  public:
    bool isCallCompletedVideo = false;  // the main-scene load has been started

    void Start() override;
};
