#include "game/core/adapters/ObjectPosition.h"

#include <string>

#include "engine/core/Transform.h"
#include "game/core/adapters/ForScreenType.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/core/screens/StackManager.h"

namespace {

// Under these top screens every screen type takes its own position.
bool AllTypesMove() {
    if (!StackManager::Instance)
        return false;
    const std::string top = StackManager::Instance->GetPeekScreenName();
    return top == "OnBoardingHelpPopup" || top == "ZumpoFriendsmainscreen" || top == "OurStoryScreen" ||
           top == "ZumpoRoomRewamp";
}

}  // namespace

void ObjectPosition::OnEnable() {
    UpdateResolution();
    resolution_ = engine::Subscription(ResolutionDetector::OnResolutionChangedEvent,
                                       [this](engine::Vector2) { UpdateResolution(); });
}

void ObjectPosition::Start() {
    UpdateResolution();
}

void ObjectPosition::OnDisable() {
    resolution_.reset();
}

void ObjectPosition::UpdateResolution() {
    engine::RectTransform* rect = rectTransform();
    if (!ResolutionDetector::Instance || !rect)
        return;
    const ScreenType type = ResolutionDetector::Instance->screenType;
    const bool always = type == ScreenType::Tall || type == ScreenType::Normal || type == ScreenType::Wide;
    if (!always && !AllTypesMove())
        return;
    const engine::Vector3 p = ForScreenType(type, ExtraTall, Tall, NormalTall, Normal, Wide, ExtraWide);
    rect->SetAnchoredPosition({p.x, p.y});
}
