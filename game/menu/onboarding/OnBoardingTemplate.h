// The placed onboarding pages "OnBoardingHelpPopup": the meadow, the ground strip, the three pages with their
// titles, texts, pictures and celebrating characters, the page buttons and dots, the close button and the logo.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Builds the pages under `parent`, switched off until the screen stack opens them.
engine::GameObject& BuildOnBoardingHelpPopup(engine::Transform& parent);

}  // namespace game
