/*
 * Keeps the menu's edge elements in place as the safe area's width, the reading direction and the
 * shown entries change. The first LateUpdate records the authored placements, and later passes
 * work from that record, so mirroring and lifting do not build up. Each pass places the logo, then
 * the bottom entries, then the slogan, which needs the entries' final positions. Place writes just
 * the values that differ, so a settled layout is left alone.
 */
#include "game/menu/mainscreen/MenuEdgeLayout.h"

#include <algorithm>

#include "game/content/rtl/ArabicLanguageController.h"

using game::MenuEdgeLayout;

namespace {

using engine::Vector2;

// Without a controller the answer is left to right. It is asked on each pass, so a change of
// language shows at the next one.
bool RightToLeft() {
    const ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    return direction && direction->IsArabicLanguage;
}

bool FromLeft(const engine::RectTransform& r) {
    return r.anchorMin().x < 0.5f;
}

// How far an element reaches in from the side edge it is anchored to.
float InwardReach(const engine::RectTransform& r) {
    const float w = r.sizeDelta().x, x = r.anchoredPosition().x;
    // Works for both sides, so a mirrored entry measures the same. The for-parents entry at x 301,
    // 230 wide, reaches 301 + 115 = 416; the language button at -325, 100 wide, reaches 325 + 50 =
    // 375.
    return FromLeft(r) ? x + (1 - r.pivot().x) * w : -x + r.pivot().x * w;
}

// How far an element hanging from the top edge reaches down.
float DownwardReach(const engine::RectTransform& r) {
    return -r.anchoredPosition().y + r.pivot().y * r.sizeDelta().y;
}

bool Differs(Vector2 a, Vector2 b) {
    // The length is squared, so the limit of 1e-6 means a distance of 0.001 units.
    return (a - b).sqrMagnitude() > 1e-6f;
}

void Place(engine::RectTransform& r, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
           Vector2 size) {
    if (Differs(r.anchorMin(), anchorMin) || Differs(r.anchorMax(), anchorMax))
        r.SetAnchors(anchorMin, anchorMax);
    if (Differs(r.pivot(), pivot))
        r.SetPivot(pivot);
    if (Differs(r.anchoredPosition(), position))
        r.SetAnchoredPosition(position);
    if (Differs(r.sizeDelta(), size))
        r.SetSizeDelta(size);
}

}  // namespace

// Has to run before anything is mirrored, or the moved placements would be taken for the authored
// ones. Entries added to the lists afterwards are not picked up.
void MenuEdgeLayout::Record() {
    auto authored = [](const engine::Ref<engine::GameObject>& object) {
        Authored a;
        a.object = object;
        if (engine::RectTransform* r = object ? object->rectTransform() : nullptr) {
            a.anchorMin = r->anchorMin();
            a.anchorMax = r->anchorMax();
            a.pivot = r->pivot();
            a.position = r->anchoredPosition();
            a.size = r->sizeDelta();
            a.fromLeft = FromLeft(*r);
        }
        return a;
    };
    for (const auto& entry : bottomLeading)
        if (entry)
            leading_.push_back(authored(entry));
    for (const auto& entry : bottomTrailing)
        if (entry)
            trailing_.push_back(authored(entry));
    logo_ = authored(logo);
    slogan_ = authored(slogan);
    recorded_ = true;
}

float MenuEdgeLayout::Reach(const std::vector<Authored>& group) {
    float reach = 0;
    // Hidden entries take no room, so showing or hiding one can change the number of rows. An
    // empty group reaches 0.
    for (const Authored& entry : group)
        if (entry.object && entry.object->activeSelf())
            reach = std::max(reach, InwardReach(*entry.object->rectTransform()));
    return reach;
}

void MenuEdgeLayout::PlaceBottom(const Authored& entry, float rise, bool rightToLeft) {
    engine::RectTransform* r = entry.object ? entry.object->rectTransform() : nullptr;
    if (!r)
        return;
    // The distance from its edge is the entry's own (the for-parents entry moves along its row).
    const float inward = FromLeft(*r) ? r->anchoredPosition().x : -r->anchoredPosition().x;
    // The side flips when reading right to left. The shop, at 104 from the left, then gets the
    // right anchor and x -104, and an off-centre pivot of 0.3 would become 0.7.
    const bool toLeft = entry.fromLeft != rightToLeft;
    const float side = toLeft ? 0.0f : 1.0f;
    const float pivotX = toLeft == entry.fromLeft ? entry.pivot.x : 1 - entry.pivot.x;
    // The height starts from the recorded position, so the rise is applied once and does not grow
    // with each pass.
    Place(*r, {side, entry.anchorMin.y}, {side, entry.anchorMax.y}, {pivotX, entry.pivot.y},
          {toLeft ? inward : -inward, entry.position.y + rise}, entry.size);
}

void MenuEdgeLayout::LateUpdate() {
    engine::RectTransform* area = rectTransform();
    if (!area)
        return;
    if (!recorded_)
        Record();
    const float width = area->rect().width;
    const bool rightToLeft = RightToLeft();
    mirrored_ = rightToLeft;

    // The logo: between the top corners, or below them when it does not fit there.
    if (engine::RectTransform* r = logo_.object ? logo_.object->rectTransform() : nullptr) {
        float corner = 0, hang = 0;
        for (const auto& entry : topCorners)
            if (entry && entry->rectTransform()) {
                corner = std::max(corner, InwardReach(*entry->rectTransform()));
                hang = std::max(hang, DownwardReach(*entry->rectTransform()));
            }
        // The logo is centred, so half the remaining width has to hold the wider corner. With the
        // videos button reaching 330, a logo of 380 needs a width of 1040 plus two gaps.
        logoBelow_ = (width - logo_.size.x) / 2 < corner + gap;
        Vector2 size = logo_.size, position = logo_.position;
        // The logo shrinks in proportion when the area is too narrow: 380 by 150 cut to 190
        // becomes 190 by 75. The check on the width also keeps the division from meeting zero.
        if (logoBelow_ && logo_.size.x > 0) {
            const float w = std::min(logo_.size.x, width - 2 * gap);
            size = {w, logo_.size.y * w / logo_.size.x};
            position.y = -(hang + gap / 2);
        }
        Place(*r, logo_.anchorMin, logo_.anchorMax, logo_.pivot, position, size);
    }

    // The bottom entries: one row, or the trailing group on a row of its own above the leading one.
    const float leadingReach = Reach(leading_), trailingReach = Reach(trailing_);
    twoRows_ = leadingReach + trailingReach + gap > width;
    float rise = 0;
    if (twoRows_) {
        float leadingTop = 0, trailingFoot = 0;
        // The first foot is taken as it is; compared with the initial 0, feet above the edge would
        // never count.
        bool first = true;
        for (const Authored& entry : leading_)
            if (entry.object && entry.object->activeSelf())
                leadingTop = std::max(leadingTop, entry.position.y + (1 - entry.pivot.y) * entry.size.y);
        for (const Authored& entry : trailing_) {
            const float foot = entry.position.y - entry.pivot.y * entry.size.y;
            trailingFoot = first ? foot : std::min(trailingFoot, foot);
            first = false;
        }
        // With the shop's top at 150 and the trailing buttons' foot at 53, the rise is 97 plus the
        // gap. It is held at 0 or more, so the row is never pushed down.
        rise = std::max(0.0f, leadingTop + gap - trailingFoot);
    }
    for (const Authored& entry : leading_)
        PlaceBottom(entry, 0, rightToLeft);
    for (const Authored& entry : trailing_)
        PlaceBottom(entry, rise, rightToLeft);

    // The slogan: in the gap of the row when it fits there, else above the entries, centred.
    if (engine::RectTransform* r = slogan_.object ? slogan_.object->rectTransform() : nullptr) {
        Vector2 position = slogan_.position;
        if (!twoRows_ && width - leadingReach - trailingReach >= slogan_.size.x) {
            // The middle of the free stretch, measured from the area's centre: reaches of 416 and
            // 375 give 20.5 to the right, or to the left when mirrored.
            const float x = (leadingReach - trailingReach) / 2;
            position.x = rightToLeft ? -x : x;
        } else {
            // Reads the live positions, which already include the rise, so this has to stay after
            // the entries are placed.
            float top = 0;
            for (const std::vector<Authored>* group : {&leading_, &trailing_})
                for (const Authored& entry : *group)
                    if (entry.object && entry.object->activeSelf() && entry.object->rectTransform()) {
                        const engine::RectTransform& e = *entry.object->rectTransform();
                        top = std::max(top, e.anchoredPosition().y + (1 - e.pivot().y) * e.sizeDelta().y);
                    }
            position = {0, top + gap / 2};
        }
        Place(*r, slogan_.anchorMin, slogan_.anchorMax, slogan_.pivot, position, slogan_.size);
    }
}
