// The open and close motion of a popup template: its panel slides in from above and out below, and its dark
// backdrop fades in and out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class WindowTransition : public engine::Component {
  public:
    engine::Ref<engine::GameObject> WindowContent;  // the panel that slides
    engine::Ref<engine::Image> imgBlackBG;          // the dark backdrop; may be absent
    bool doAnimateOnSpawn = true;
    bool doAnimateOnDespawn = false;
    bool doShowOpacityOnSpawn = true;
    bool doShowOpacityOnDespawn = true;
    bool RemoveOnDespawn = true;  // destroy the popup after closing, else switch it off

    // The open step: the backdrop fades to 0.75 and the panel moves down from 1200 units up, both in 0.4 s.
    void OnSpawn();
    // The close step: the backdrop fades out and the panel moves 1500 units down in 0.4 s (when asked to),
    // then the popup goes.
    void OnDespawn();

  private:
    void FadeBackdrop(float alpha);
    void Remove();
};
