// The colour-rain screen's audio player (the bundle's clips by name, only while sound is on) and its input
// component, which here is the gate that keeps drop taps from painting during the first-time hint.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Bundle;
}  // namespace engine

namespace ShapeColor {

class AudioPlayer : public engine::Component {
  public:
    // Template data: the splash clips, each also a clip of the bundle.
    std::vector<std::string> SplashaudioClips;
    // The bundle the clips come from; the loaded colour-rain bundle when not set.
    std::shared_ptr<const engine::Bundle> bundle;

    void OnEnable() override;
    void LoadAudioClips();
    // Plays the clip once; warns and plays nothing for an unknown name. Gives whether it played.
    bool PlayAudio(const std::string& audioName);
    const std::vector<std::string>& SplashaudioClipsRef() const { return SplashaudioClips; }
    size_t clipCount() const { return audioClipDictionary.size(); }
    // Names played, oldest first (tests).
    const std::vector<std::string>& played() const { return played_; }

  private:
    std::map<std::string, std::shared_ptr<const engine::AudioClip>> audioClipDictionary;
    std::vector<std::string> played_;
};

class PlayerInput : public engine::Component {
  public:
    bool allowPainting = true;
    bool closeAnimActive = false;
    void AllowPainting(bool allow) { allowPainting = allow; }
    void CloseAnimActive(bool active) { closeAnimActive = active; }
};

}  // namespace ShapeColor
