// A component that plays a skeleton on its object: it owns the skeleton pose and its animation state,
// advances them every frame by game time, and draws the posed sprites in the world as a renderer (one mesh
// textured from the skeleton's atlas, "Sprites/Default" unless a material is set, sorted by the renderer's
// sorting layer and order). SkeletonGraphic is the same on a UI canvas.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/Skeleton.h"
#include "engine/skeletal/SkeletonAtlas.h"
#include "engine/skeletal/SkeletonJson.h"

namespace engine {

class SkeletonAnimation : public Renderer {
public:
    // Starts with an empty skeleton: every animation request is logged as unknown until data is given.
    SkeletonAnimation();
    ~SkeletonAnimation() override;

    // Loads the skeleton file and starts over with it (setup pose, no tracks). On failure the error is
    // logged and returned, and the previous skeleton stays.
    Status Initialize(const std::filesystem::path& skeletonFile, SkeletonJson::Options options = {});
    void Initialize(std::shared_ptr<const SkeletonData> data);
    // Loads a built-in skeleton by resource path ("Skeletons/Lion/lion" is data/Skeletons/Lion/lion.json).
    Status InitializeFromResource(std::string_view resourcePath, SkeletonJson::Options options = {});
    bool valid() const { return !skeleton_->data().bones.empty(); }

    Skeleton& skeleton() { return *skeleton_; }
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

    // The posed sprites in draw order, corners in this object's local space.
    std::vector<PosedQuad> LocalQuads() const { return skeleton_->PosedQuads(); }
    // The posed sprites with corners in world space (through this object's transform).
    std::vector<PosedQuad> WorldQuads() const;
    // True for a skeleton drawn by a UI canvas (cameras leave it out).
    virtual bool onCanvas() const { return false; }
    // The part images of the skeleton's data in one texture; nullptr without data.
    std::shared_ptr<const SkeletonAtlas> atlas() const;

    // The posed parts as one mesh in this object's space; false when nothing shows or on a canvas.
    bool GetDrawData(DrawData& out) override;

    void Start() override;
    void Update() override;
    std::unique_ptr<Component> Clone() const override;

protected:
    void CopySettingsTo(SkeletonAnimation& copy) const;

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    mutable std::shared_ptr<const SkeletonAtlas> atlas_;  // packed on the first draw
    Mesh mesh_;
    std::unique_ptr<Material> bound_;  // the material with the atlas as "_MainTex"
};

}  // namespace engine
