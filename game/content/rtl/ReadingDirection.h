// Screen templates describe their left-to-right layout and place each element through these: while a right-to-left
// language is in force the element lands mirrored about its parent's vertical centre line, so rows, tabs and corner
// badges run from the right. Pictures and numbers keep their own look; only where they stand changes.
#pragma once

#include "engine/ui/UIPlacement.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
}  // namespace engine

namespace game::rtl {

// The language in force reads from the right, as the scene's direction switch says (false before there is one).
bool RightToLeft();

// `placement` mirrored about its parent's vertical centre line: anchors, pivot and horizontal offset swap sides.
engine::Placement Mirrored(const engine::Placement& placement);

// `placement` as the reading direction lays it out: `placement` itself left to right, else mirrored.
engine::Placement Reading(const engine::Placement& placement, bool rightToLeft);
engine::Placement Reading(const engine::Placement& placement);

// A horizontal offset from the parent's centre as the reading direction lays it out.
float ReadingX(float x, bool rightToLeft);
float ReadingX(float x);

// The sign that turns a left-to-right horizontal offset into the offset of `laidOut`: -1 where Reading mirrored it
// (it hangs from its parent's right edge), else 1. A list moved on by its offset moves on in its own direction.
float ReadingSign(const engine::RectTransform& laidOut);

// A grid whose cells run from its right edge right to left, from the left otherwise.
void StartFromReadingEdge(engine::GridLayoutGroup& grid, bool rightToLeft);

}  // namespace game::rtl
