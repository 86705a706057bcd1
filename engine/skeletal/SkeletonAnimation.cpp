#include "engine/skeletal/SkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/Shader.h"
#include "engine/skeletal/SkeletonDrawing.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation() { Initialize(std::shared_ptr<const SkeletonData>()); }
SkeletonAnimation::~SkeletonAnimation() = default;

Status SkeletonAnimation::Initialize(const std::filesystem::path& skeletonFile, SkeletonJson::Options options) {
    auto data = SkeletonJson::ReadFile(skeletonFile, options);
    if (!data) {
        Log::Error("SkeletonAnimation", data.error());
        return Status::Fail(data.error());
    }
    Initialize(std::move(data).value());
    return Status::Ok();
}

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
    if (!data) data = std::make_shared<const SkeletonData>();
    // The old state goes first so that its entries read as gone before the new ones exist.
    state_.reset();
    atlas_.reset();
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(std::move(data));
}

Status SkeletonAnimation::InitializeFromResource(std::string_view resourcePath, SkeletonJson::Options options) {
    auto file = Resources::Find(resourcePath);
    if (!file) {
        std::string error = "no built-in skeleton " + std::string(resourcePath);
        Log::Error("SkeletonAnimation", error);
        return Status::Fail(error);
    }
    return Initialize(*file, options);
}

std::string SkeletonAnimation::AnimationName() const {
    const TrackEntry* entry = state_->GetCurrent(0);
    return entry ? entry->animationName() : std::string();
}

void SkeletonAnimation::SetAnimationName(std::string_view name, bool loop) {
    const TrackEntry* entry = state_->GetCurrent(0);
    if (entry && entry->animationName() == name) return;
    state_->SetAnimation(0, name, loop);
}

float SkeletonAnimation::CurrentDuration() const {
    const TrackEntry* entry = state_->GetCurrent(0);
    return entry ? entry->duration() : 0.0f;
}

void SkeletonAnimation::Advance(double seconds) {
    state_->Update(seconds * timeScale);
    Refresh();
}

void SkeletonAnimation::Refresh() {
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

std::vector<PosedQuad> SkeletonAnimation::WorldQuads() const {
    std::vector<PosedQuad> quads = skeleton_->PosedQuads();
    Matrix4x4 m = transform().localToWorldMatrix();
    for (PosedQuad& q : quads)
        for (Vector2& p : q.corners) p = m.MultiplyPoint3x4(Vector3(p)).xy();
    return quads;
}

std::shared_ptr<const SkeletonAtlas> SkeletonAnimation::atlas() const {
    if (!atlas_ && valid()) atlas_ = SkeletonAtlas::For(skeleton_->sharedData());
    return atlas_;
}

bool SkeletonAnimation::GetDrawData(DrawData& out) {
    if (onCanvas()) return false;
    auto parts = atlas();
    if (!parts || !parts->texture()) return false;
    if (BuildSkeletonMesh(LocalQuads(), *parts, mesh_) == 0) return false;
    if (material()) {
        bound_ = std::make_unique<Material>(*material());
    } else if (!bound_ || bound_->shader() != Shader::Find("Sprites/Default")) {
        bound_ = std::make_unique<Material>(Shader::Find("Sprites/Default"));
    }
    bound_->SetMainTexture(parts->texture());
    out.mesh = &mesh_;
    out.material = bound_.get();
    out.objectToWorld = transform().localToWorldMatrix();
    return true;
}

void SkeletonAnimation::Start() {
    if (!initialSkin.empty()) skeleton_->SetSkin(initialSkin);
    if (!startingAnimation.empty() && !state_->GetCurrent(0)) state_->SetAnimation(0, startingAnimation, startingLoop);
    Refresh();
}

void SkeletonAnimation::Update() {
    const Clock& clock = Runtime::Current().clock();
    Advance(unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime);
}

void SkeletonAnimation::CopySettingsTo(SkeletonAnimation& copy) const {
    copy.Initialize(skeleton_->sharedData());
    copy.startingAnimation = startingAnimation;
    copy.startingLoop = startingLoop;
    copy.initialSkin = initialSkin;
    copy.timeScale = timeScale;
    copy.unscaledTime = unscaledTime;
    copy.SetMaterial(material());
    copy.SetSortingLayerID(sortingLayerID());
    copy.SetSortingOrder(sortingOrder());
    copy.skeleton_->x = skeleton_->x;
    copy.skeleton_->y = skeleton_->y;
    copy.skeleton_->scaleX = skeleton_->scaleX;
    copy.skeleton_->scaleY = skeleton_->scaleY;
    copy.skeleton_->color = skeleton_->color;
    copy.skeleton_->UpdateWorldTransform();
}

std::unique_ptr<Component> SkeletonAnimation::Clone() const {
    auto copy = std::make_unique<SkeletonAnimation>();
    CopySettingsTo(*copy);
    return copy;
}

}  // namespace engine
