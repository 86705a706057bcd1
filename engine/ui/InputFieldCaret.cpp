/*
 * Builds the mesh that shows a focused field's selection or its caret. Each rebuild starts empty,
 * reads the field's state and the text's layout, and emits either selection boxes or one caret
 * bar, so the two never appear together. Without a field, a text or focus the mesh stays empty.
 */
#include "engine/ui/InputFieldCaret.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCaretLayout.h"

namespace engine {

void InputFieldCaret::OnPopulateMesh(VertexHelper& mesh) {
    mesh.Clear();
    InputField* field = field_.get();
    Text* text = field ? field->textComponent() : nullptr;
    if (!field || !text || !field->isFocused())
        return;
    // Share the text's local space: same rect (the object is stretched over it) and the same pivot.
    if (RectTransform* rt = rectTransform(); rt && text->rectTransform())
        if (rt->pivot() != text->rectTransform()->pivot())
            rt->SetPivot(text->rectTransform()->pivot());
    int anchor = field->DisplayIndex(field->selectionAnchorPosition());
    int focus = field->DisplayIndex(field->selectionFocusPosition());
    // Selecting backwards, or right-to-left display, can put the anchor after the focus; the boxes
    // are asked for in ascending order.
    if (anchor > focus)
        std::swap(anchor, focus);
    if (anchor != focus) {
        for (const Rect& box : SelectionBoxes(*text, anchor, focus))
            mesh.AddRect({box.xMin(), box.yMin()}, {box.xMax(), box.yMax()}, field->selectionColor(), {0, 0}, {1, 1});
        return;
    }
    if (field->readOnly() || !field->caretVisible())
        return;
    CaretSpot spot = CaretSpotAt(*text, focus);
    // The bar is centred on the spot: width 2 at x 10 spans 9 to 11.
    float half = field->caretWidth() / 2.0f;
    mesh.AddRect({spot.x - half, spot.bottom}, {spot.x + half, spot.top}, field->caretColor(), {0, 0}, {1, 1});
}

}  // namespace engine
