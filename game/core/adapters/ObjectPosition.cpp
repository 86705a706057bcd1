#include "game/core/adapters/ObjectPosition.h"

#include <string>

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

bool ObjectPosition::MovesOn(ScreenType type) const {
    return type == ScreenType::Tall || type == ScreenType::Normal || type == ScreenType::Wide || AllTypesMove();
}
