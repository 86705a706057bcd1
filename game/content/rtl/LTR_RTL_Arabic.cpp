/*
 * Mirrors a UI element between the left and right edges when the language's direction flips.
 * ChangeAnchor does the work: it finds the element's anchor point in kEdgeRows, moves it to the
 * opposite edge and adjusts pivot, text alignment, position and, if asked, scale. It flips from
 * wherever the element is now, so a second call moves it back; it must run once per change of
 * direction. With isChangeinText set, IsConvertedToArabic holds the last direction so that
 * enabling can catch up on a missed flip.
 */
#include "game/content/rtl/LTR_RTL_Arabic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/content/rtl/ArabicLanguageController.h"

namespace {

using engine::TextAnchor;
using engine::Vector2;

bool Same(Vector2 a, Vector2 b) {
    // The limit is on the squared distance, so points closer than 0.00001 count as equal.
    return (a - b).sqrMagnitude() < 1e-10f;
}

TextAnchor SwapLeftToRight(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
            return TextAnchor::UpperRight;
        case TextAnchor::MiddleLeft:
            return TextAnchor::MiddleRight;
        case TextAnchor::LowerLeft:
            return TextAnchor::LowerRight;
        default:
            return a;
    }
}

TextAnchor SwapRightToLeft(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperRight:
            return TextAnchor::UpperLeft;
        case TextAnchor::MiddleRight:
            return TextAnchor::MiddleLeft;
        case TextAnchor::LowerRight:
            return TextAnchor::LowerLeft;
        default:
            return a;
    }
}

enum class Swap { None, LeftToRight, RightToLeft };

// One edge row: where both anchors sit, where they go, the pivot x there, and the alignment swap.
struct EdgeRow {
    Vector2 from, to;
    float pivotX;
    Swap swap;
    bool toRight;  // the row moves the element to the right edge
};

// Each edge point occurs once as a start, and another row leads back from its target. The third
// row must stay third, since ChangeAnchor recognises the top left case by its address.
const EdgeRow kEdgeRows[] = {
    {{0, 0.5f}, {1, 0.5f}, 1, Swap::LeftToRight, true},   // left middle
    {{1, 0.5f}, {0, 0.5f}, 0, Swap::RightToLeft, false},  // right middle
    {{0, 1}, {1, 1}, 1, Swap::None, true},                // top left: alignment decided below
    {{1, 1}, {0, 1}, 0, Swap::LeftToRight, false},        // top right
    {{0, 0}, {1, 0}, 1, Swap::LeftToRight, true},         // bottom left
    {{1, 0}, {0, 0}, 0, Swap::RightToLeft, false},        // bottom right
};

bool RightToLeft() {
    ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    return direction && direction->IsArabicLanguage;
}

void Align(engine::Text* text, Swap swap) {
    if (!text || swap == Swap::None)
        return;
    text->SetAlignment(swap == Swap::LeftToRight ? SwapLeftToRight(text->alignment())
                                                 : SwapRightToLeft(text->alignment()));
}

}  // namespace

void LTR_RTL_Arabic::Awake() {
    // Invoke in OnEnable names the method by this text, so the two must match.
    RegisterMessage("ChangeAnchor", [this] { ChangeAnchor(); });
}

void LTR_RTL_Arabic::OnEnable() {
    languageChange_ = engine::Subscription(ArabicLanguageController::LanguageChange, [this] { OnLanguageChange(); });
    if (!isChangeinText)
        return;
    ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    if (!direction) {
        engine::Log::Error("LTR_RTL_Arabic:", "no direction switch in the scene for", name());
        return;
    }
    if (IsConvertedToArabic != direction->IsArabicLanguage) {
        IsConvertedToArabic = direction->IsArabicLanguage;
        Invoke("ChangeAnchor", 0);
    }
}

void LTR_RTL_Arabic::Start() {
    // OnEnable makes no check for elements without isChangeinText, so they are flipped here if the
    // language is already right to left.
    if (!isChangeinText && RightToLeft())
        ChangeAnchor();
}

void LTR_RTL_Arabic::OnDisable() {
    languageChange_.reset();
}

void LTR_RTL_Arabic::OnLanguageChange() {
    ChangeAnchor();
    IsConvertedToArabic = RightToLeft();
}

void LTR_RTL_Arabic::ChangeAnchor() {
    engine::RectTransform* rect = rectTransform();
    if (!rect)
        return;
    const Vector2 anchorMin = rect->anchorMin(), anchorMax = rect->anchorMax();
    const Vector2 pivot = rect->pivot();
    const Vector2 position = rect->anchoredPosition();
    auto* text = GetComponent<engine::Text>();
    const bool rightToLeft = RightToLeft();

    const EdgeRow* row = nullptr;
    // Both anchors must sit on the same edge point; an element whose anchors differ matches no
    // row.
    for (const EdgeRow& candidate : kEdgeRows)
        if (Same(anchorMin, candidate.from) && Same(anchorMax, candidate.from))
            row = &candidate;

    if (!row) {
        // The centre column stays where it is; only its text alignment follows the direction.
        auto centred = [](Vector2 a) { return Same(a, {0.5f, 0.5f}) || Same(a, {0.5f, 1}) || Same(a, {0.5f, 0}); };
        const bool centre = centred(anchorMin) && centred(anchorMax);
        if (centre && IsTextDirectionChange)
            Align(text, rightToLeft ? Swap::LeftToRight : Swap::RightToLeft);
        return;
    }

    rect->SetAnchors(row->to, row->to);
    // A centred pivot stays put, since flipping about the middle needs no shift by the width
    // below.
    const bool centredPivot = pivot.x == 0.5f;
    if (!centredPivot)
        rect->SetPivot({row->pivotX, pivot.y});

    if (row == &kEdgeRows[2]) {
        // Top left: the alignment follows the direction even when the swap setting is off.
        Align(text, rightToLeft && IsTextDirectionChange ? Swap::LeftToRight : Swap::RightToLeft);
    } else if (IsTextDirectionChange) {
        Align(text, row->swap);
    }

    const float x = position.x;
    if (!IsDirectionChange) {
        rect->SetAnchoredPosition({-x, position.y});
        return;
    }
    const float w = rect->rect().width;
    if (rightToLeft) {
        // A negative x scale flips the element about its pivot, so its box lands on the pivot's
        // other side and the width must be made up for. With x 20 and width 100, moving right
        // gives -20 - 100 = -120: the box spans -120 to -20, again 20 from the edge.
        rect->SetLocalScale({-1, 1, 1});
        const float mirrored = centredPivot ? -x : (row->toRight ? -x - w : w - x);
        rect->SetAnchoredPosition({mirrored, position.y});
    } else if (rect->localScale() == engine::Vector3{-1, 1, 1}) {
        // Undoes the shift of an element mirrored earlier: -120 moving left gives 120 - 100 = 20,
        // and 120 moving right gives 100 - 120 = -20.
        rect->SetLocalScale({1, 1, 1});
        const float mirrored = centredPivot ? -x : (row->toRight ? w - x : -x - w);
        rect->SetAnchoredPosition({mirrored, position.y});
    }
}
