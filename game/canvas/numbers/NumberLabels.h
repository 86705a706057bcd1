// The number labels on a colour-by-numbers picture: sprites named by the number they show, whose alpha says
// whether their area is still open (above 0) or filled (0).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game::numberlabels {

// World size of a label's art at scale 1 (labels are shown at scale 80 or 90).
inline constexpr float kArtSize = 0.44f;
inline constexpr const char* kArtFolder = "Art/Numbers/";

// The labels under `parent`, every child but "Template".
std::vector<engine::GameObject*> Labels(engine::GameObject& parent);
// The label's sprite alpha; 0 for an object without a sprite renderer.
float Alpha(engine::GameObject& label);
// The number the label's sprite shows (its art's name); none for the template's own art or no sprite.
std::optional<int> NumberShown(engine::GameObject& label);
// Gives the label the art of `number` when `numberArt` (the art paths of the numbers) names it.
void ShowNumber(engine::SpriteRenderer& sprite, int number, const std::vector<std::string>& numberArt);
// Fades the label's sprite to `alpha` over `seconds` after `delay`; the tween dies with the label.
void FadeTo(engine::GameObject& label, float alpha, float seconds, float delay, std::function<void()> done = {});

}  // namespace game::numberlabels
