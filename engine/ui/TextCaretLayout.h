// Where a caret and a selection sit in a laid-out text element: caret spots and selection boxes in the
// element's local space, from its rendered lines and the advance of the text before a character.
// Left-to-right text; lines break where the element's layout broke them.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Text;

struct CaretSpot {
    float x = 0;
    float bottom = 0, top = 0;
    int line = 0;  // index into the text's rendered lines (0 when it has none)
};

// The caret before the code point `charIndex` of the element's text (its end when past it).
CaretSpot CaretSpotAt(Text& text, int charIndex);
// Boxes covering the code points from `from` to `to` (either order), one per line they touch.
std::vector<Rect> SelectionBoxes(Text& text, int from, int to);

}  // namespace engine
