// What every skeleton component has, in the world (SkeletonAnimation) or on a UI canvas (SkeletonGraphic):
// the skeleton pose and its animation state, advanced every frame by game time, the settings that start it,
// and the atlas its parts draw from. Code that works on either kind takes a SkeletonPlayer
// (GetComponent<SkeletonPlayer>() finds both).
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/Skeleton.h"
#include "engine/skeletal/SkeletonAtlas.h"
#include "engine/skeletal/SkeletonJson.h"

namespace engine {

class SkeletonPlayer {
  public:
    // Starts with an empty skeleton: every animation request is logged as unknown until data is given.
    SkeletonPlayer();
    virtual ~SkeletonPlayer();
    SkeletonPlayer(const SkeletonPlayer&) = delete;
    SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;

    // Loads the skeleton file and starts over with it (setup pose, no tracks). On failure the error is
    // logged and returned, and the previous skeleton stays.
    Status Initialize(const std::filesystem::path& skeletonFile, SkeletonJson::Options options = {});
    void Initialize(std::shared_ptr<const SkeletonData> data);
    // Loads the skeleton asset `name` of a content bundle (its parts come from the bundle too).
    Status InitializeFromBundle(std::shared_ptr<const Bundle> bundle, std::string_view name,
                                SkeletonJson::Options options = {});
    // Loads a built-in skeleton by resource path ("Skeletons/Lion/lion" is data/Skeletons/Lion/lion.json).
    Status InitializeFromResource(std::string_view resourcePath, SkeletonJson::Options options = {});
    bool valid() const { return !skeleton_->data().bones.empty(); }

    // Changes made through it count as a new pose.
    Skeleton& skeleton() {
        ++pose_;
        return *skeleton_;
    }
    const Skeleton& skeleton() const { return *skeleton_; }
    AnimationState& state() { return *state_; }
    const AnimationState& state() const { return *state_; }
    const SkeletonData& data() const { return skeleton_->data(); }

    // The name of the animation on track 0 ("" when none).
    std::string AnimationName() const;
    // Plays the named animation on track 0 unless it already plays there.
    void SetAnimationName(std::string_view name, bool loop);
    // The length in seconds of the animation on track 0; 0 when the track is empty.
    float CurrentDuration() const;

    // Played on track 0 on the first frame when nothing was set before then.
    std::string startingAnimation;
    bool startingLoop = false;
    // The skin set on the first frame; empty keeps the default skin.
    std::string initialSkin;
    // Multiplies the game time that drives the state (the state's own time scale applies too).
    float timeScale = 1;
    // Advance by unscaled time (menus that run while the game's time is stopped).
    bool unscaledTime = false;

    // Advances the state by `seconds`, poses the skeleton and updates its world transforms.
    void Advance(double seconds);
    // Poses the skeleton as the state stands now without advancing time.
    void Refresh();

    // The posed sprites in draw order, corners in the component's local space; worked out once for each pose.
    const std::vector<PosedQuad>& PosedNow() const;
    std::vector<PosedQuad> LocalQuads() const { return PosedNow(); }
    // Where posed sprites show through a transform: the box around their corners (min above max when none shows)
    // and the largest number of target pixels a skeleton unit of a part's image covers (0 when none has a size).
    struct Shown {
        static constexpr float kFar = std::numeric_limits<float>::infinity();
        Vector2 min{kFar, kFar};
        Vector2 max{-kFar, -kFar};
        float pixelsPerUnit = 0;
    };
    // The part images of the skeleton's data in one texture (packed on first use, at the level ShowAt chose or
    // the sharpest); nullptr without data.
    std::shared_ptr<const SkeletonAtlas> atlas() const;
    // Frames a new level must hold before the atlas follows it.
    static constexpr int kSteadyFrames = 20;

  protected:
    // The component's first frame: the initial skin and the starting animation.
    void StartPlaying();
    // The component's frame: advances by the frame's game (or unscaled) time.
    void PlayFrame();
    // The posed sprites through `localToWorld`.
    std::vector<PosedQuad> QuadsThrough(const Matrix4x4& localToWorld) const;
    // Lets the atlas follow the size the parts are shown at, `pixelsPerUnit` target pixels a skeleton unit for
    // the part shown largest: the first time at once, later once the new level has held for kSteadyFrames
    // (a tween passing through builds no level on its way). True when the atlas changed.
    bool ShowAt(float pixelsPerUnit);
    // How `quads` (corners in the component's space) show through `toPixels`, each corner taken through as it is
    // read.
    static Shown ShownThrough(const std::vector<PosedQuad>& quads, const Matrix4x4& toPixels);
    // Counts the poses: changes whenever the posed sprites may have.
    std::uint64_t pose() const { return pose_; }
    // A copy shares the data and starts fresh with the same settings and placement.
    void CopySettingsTo(SkeletonPlayer& copy) const;

  private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    mutable std::shared_ptr<const SkeletonAtlas> atlas_;
    float level_ = SkeletonAtlas::kSvgPixelsPerUnit;  // the atlas's level, or the one it will be built at
    bool levelChosen_ = false;
    float pendingLevel_ = 0;
    int pendingFrames_ = 0;
    std::uint64_t pose_ = 0;
    mutable std::vector<PosedQuad> posed_;
    mutable std::uint64_t posedAt_ = std::numeric_limits<std::uint64_t>::max();  // the pose posed_ holds
};

}  // namespace engine
