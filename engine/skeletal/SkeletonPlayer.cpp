/*
 * Holds a skeleton pose and an animation state built from the same data, and replaces both
 * together when new data comes in. On each frame the state advances, is applied to the skeleton,
 * and the world transforms follow. A pose counter ties this together: steps that change the pose
 * raise it, and the posed sprites are worked out again when the counter differs from the one they
 * were cached at. The atlas is also built lazily, at a level that follows the size on screen with
 * a delay.
 */
#include "engine/skeletal/SkeletonPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Resources.h"

namespace engine {

SkeletonPlayer::SkeletonPlayer() {
    Initialize(std::shared_ptr<const SkeletonData>());
}
SkeletonPlayer::~SkeletonPlayer() = default;

Status SkeletonPlayer::Initialize(const std::filesystem::path& skeletonFile, SkeletonJson::Options options) {
    auto data = SkeletonJson::ReadFile(skeletonFile, options);
    if (!data) {
        Log::Error("SkeletonAnimation", data.error());
        return Status::Fail(data.error());
    }
    Initialize(std::move(data).value());
    return Status::Ok();
}

void SkeletonPlayer::Initialize(std::shared_ptr<const SkeletonData> data) {
    // Null becomes empty data, so skeleton_ and state_ are set once the constructor has run and
    // the other methods use them unchecked.
    if (!data)
        data = std::make_shared<const SkeletonData>();
    // The old state goes first so that its entries read as gone before the new ones exist.
    state_.reset();
    // The atlas belongs to the old data. level_ is kept, so the next atlas is built at the level
    // already chosen.
    atlas_.reset();
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(std::move(data));
    ++pose_;
}

Status SkeletonPlayer::InitializeFromBundle(std::shared_ptr<const Bundle> bundle, std::string_view name,
                                            SkeletonJson::Options options) {
    auto data = SkeletonJson::ReadBundle(std::move(bundle), name, options);
    if (!data) {
        Log::Error("SkeletonAnimation", data.error());
        return Status::Fail(data.error());
    }
    Initialize(std::move(data).value());
    return Status::Ok();
}

Status SkeletonPlayer::InitializeFromResource(std::string_view resourcePath, SkeletonJson::Options options) {
    auto file = Resources::Find(resourcePath);
    if (!file) {
        std::string error = "no built-in skeleton " + std::string(resourcePath);
        Log::Error("SkeletonAnimation", error);
        return Status::Fail(error);
    }
    return Initialize(*file, options);
}

std::string SkeletonPlayer::AnimationName() const {
    const TrackEntry* entry = state_->GetCurrent(0);
    return entry ? entry->animationName() : std::string();
}

void SkeletonPlayer::SetAnimationName(std::string_view name, bool loop) {
    const TrackEntry* entry = state_->GetCurrent(0);
    // A matching name returns before `loop` is looked at, so this call can't change the looping of
    // the current entry.
    if (entry && entry->animationName() == name)
        return;
    state_->SetAnimation(0, name, loop);
}

float SkeletonPlayer::CurrentDuration() const {
    const TrackEntry* entry = state_->GetCurrent(0);
    return entry ? entry->duration() : 0.0f;
}

void SkeletonPlayer::Advance(double seconds) {
    state_->Update(seconds * timeScale);
    Refresh();
}

void SkeletonPlayer::Refresh() {
    // Apply comes before the world transforms, which are derived from the pose it writes. The
    // counter rises last and makes PosedNow drop its cache.
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    ++pose_;
}

const std::vector<PosedQuad>& SkeletonPlayer::PosedNow() const {
    // posedAt_ starts at the largest 64-bit value and pose_ near zero, so the first call always
    // fills the cache.
    if (posedAt_ != pose_) {
        posed_ = skeleton_->PosedQuads();
        posedAt_ = pose_;
    }
    return posed_;
}

std::shared_ptr<const SkeletonAtlas> SkeletonPlayer::atlas() const {
    if (!atlas_ && valid())
        atlas_ = SkeletonAtlas::For(skeleton_->sharedData(), level_);
    return atlas_;
}

bool SkeletonPlayer::ShowAt(float pixelsPerUnit) {
    const float level = SkeletonAtlas::LevelFor(pixelsPerUnit);
    if (level == level_) {
        levelChosen_ = true;
        pendingFrames_ = 0;
        return false;
    }
    // Counts calls in a row that ask for the same new level. A different level restarts the count
    // at 1, and a return to the current level clears it above. Once a level has been chosen, the
    // 20th call in a row switches.
    pendingFrames_ = level == pendingLevel_ ? pendingFrames_ + 1 : 1;
    pendingLevel_ = level;
    if (levelChosen_ && pendingFrames_ < kSteadyFrames)
        return false;
    levelChosen_ = true;
    pendingFrames_ = 0;
    level_ = level;
    // Without a built atlas nothing visible is replaced, so the result is false even though the
    // level moved; atlas() then builds at the new level.
    const bool changed = atlas_ != nullptr;
    atlas_.reset();
    return changed;
}

SkeletonPlayer::Shown SkeletonPlayer::ShownThrough(const std::vector<PosedQuad>& quads, const Matrix4x4& toPixels) {
    Shown shown;
    for (const PosedQuad& q : quads) {
        std::array<Vector2, 4> at;
        for (size_t i = 0; i < at.size(); ++i) {
            at[i] = toPixels.MultiplyPoint3x4(Vector3(q.corners[i])).xy();
            shown.min = {std::min(shown.min.x, at[i].x), std::min(shown.min.y, at[i].y)};
            shown.max = {std::max(shown.max.x, at[i].x), std::max(shown.max.y, at[i].y)};
        }
        if (!q.attachment)
            continue;
        // Scales may be negative for flipped parts, so sizes are taken absolute. A width of 100 at
        // scaleX -0.5 is 50 units; corners 100 pixels apart then give 2 pixels per unit.
        const float width = std::fabs(q.attachment->width * q.attachment->scaleX);
        const float height = std::fabs(q.attachment->height * q.attachment->scaleY);
        // A sprite's width runs from its first corner to its second, its height from its first to its fourth.
        if (width > 0)
            shown.pixelsPerUnit = std::max(shown.pixelsPerUnit, (at[1] - at[0]).magnitude() / width);
        if (height > 0)
            shown.pixelsPerUnit = std::max(shown.pixelsPerUnit, (at[3] - at[0]).magnitude() / height);
    }
    return shown;
}

void SkeletonPlayer::StartPlaying() {
    if (!initialSkin.empty())
        skeleton_->SetSkin(initialSkin);
    // An animation already put on track 0 before the first frame wins over the starting one.
    if (!startingAnimation.empty() && !state_->GetCurrent(0))
        state_->SetAnimation(0, startingAnimation, startingLoop);
    Refresh();
}

void SkeletonPlayer::PlayFrame() {
    const Clock& clock = Runtime::Current().clock();
    Advance(unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime);
}

std::vector<PosedQuad> SkeletonPlayer::QuadsThrough(const Matrix4x4& localToWorld) const {
    // Works on a copy, because the cached quads must stay in local space.
    std::vector<PosedQuad> quads = PosedNow();
    for (PosedQuad& q : quads)
        for (Vector2& p : q.corners)
            p = localToWorld.MultiplyPoint3x4(Vector3(p)).xy();
    return quads;
}

void SkeletonPlayer::CopySettingsTo(SkeletonPlayer& copy) const {
    // Must come first: it replaces the copy's skeleton, which would lose any placement set
    // earlier.
    copy.Initialize(skeleton_->sharedData());
    copy.startingAnimation = startingAnimation;
    copy.startingLoop = startingLoop;
    copy.initialSkin = initialSkin;
    copy.timeScale = timeScale;
    copy.unscaledTime = unscaledTime;
    copy.skeleton_->x = skeleton_->x;
    copy.skeleton_->y = skeleton_->y;
    copy.skeleton_->scaleX = skeleton_->scaleX;
    copy.skeleton_->scaleY = skeleton_->scaleY;
    copy.skeleton_->color = skeleton_->color;
    copy.skeleton_->UpdateWorldTransform();
    // The placement was written straight to skeleton_, past the accessor that counts poses, so the
    // change is counted here.
    ++copy.pose_;
}

}  // namespace engine
