// Draws the particle system on its UI object as pictures inside the canvas, so the garden's effects sort with the
// toys and characters they belong to: one child image per live particle, placed, sized, turned and tinted as the
// particle, its art chosen by the particle's sheet frame (one art per frame).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace game::garden {

class ParticleImages : public engine::Component {
  public:
    std::vector<std::string> arts;  // art paths by sheet frame
    float artSize = 32;             // the pictures' own size; a particle's size scales it (art renders once)

    void LateUpdate() override;
    void OnDisable() override;
    // Brings the pictures up to date with the particles now (the frame loop does it after every step).
    void Refresh();
    int shownCount() const { return shown_; }

  private:
    std::vector<engine::Image*> images_;
    int shown_ = 0;
    engine::Image& ImageAt(size_t index);
};

}  // namespace game::garden
