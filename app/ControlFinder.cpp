/*
 * Resolves a scripted name to an object and works out where on the screen to touch it. A lookup
 * walks the screen's active objects in tree order, keeps those that pass a filter, and then picks
 * the k-th whose name and ancestors fit the query. PressPoint then narrows the found control's
 * rectangle by the window and by each mask above it, and returns the middle of what is left.
 * Rectangles are made upright before they are intersected, since that arithmetic relies on
 * positive sizes.
 */
#include "app/ControlFinder.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

namespace app {
namespace {

bool IsControl(const engine::GameObject& object) {
    auto* control = object.GetComponent<engine::Selectable>();
    return control && control->isActiveAndEnabled() && control->IsInteractable();
}

bool HasRectangle(const engine::GameObject& object) {
    return object.rectTransform() != nullptr;
}

// Walks depth first, a parent before its children and siblings in their order. That order is what
// "NAME#k" counts in, so changing it would make scripts press other controls.
template <typename Keep>
void Collect(engine::Transform& node, const Keep& keep, std::vector<engine::GameObject*>& out) {
    engine::GameObject& object = node.gameObject();
    // An inactive object ends its whole branch, as nothing beneath it can be active in the
    // hierarchy.
    if (!object.activeInHierarchy())
        return;
    // A rejected object still has its children visited, so controls inside plain containers are
    // found.
    if (keep(object))
        out.push_back(&object);
    for (engine::Transform* child : node.children())
        Collect(*child, keep, out);
}

// "Parent/Child" gives two parts and a name without a slash gives one. Empty parts are kept, so
// even an empty path yields one part.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(path.substr(start, slash - start));
    parts.push_back(path.substr(start));
    return parts;
}

// The object's name and those of its nearest ancestors match the path's parts, last part first.
bool Matches(const engine::GameObject& object, const std::vector<std::string>& parts) {
    const engine::Transform* node = &object.transform();
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        // Running out of ancestors before the parts are used up is a mismatch. The path need not
        // start at the screen: any tail of the ancestor chain will do.
        if (!node || node->gameObject().name() != *part)
            return false;
        node = node->parent();
    }
    return true;
}

}  // namespace

std::vector<engine::GameObject*> ControlsOf(engine::GameObject& screen) {
    std::vector<engine::GameObject*> controls;
    Collect(screen.transform(), IsControl, controls);
    return controls;
}

namespace {

// The k-th object of `candidates` matching the query; `what` says what they are in the error.
engine::Result<engine::GameObject*> FindAmong(const engine::GameObject& screen,
                                              const std::vector<engine::GameObject*>& candidates,
                                              const std::string& query, const std::string& what) {
    std::string path = query;
    int wanted = 1;
    // The last # splits off the number, so "Item#2#3" means the third object named "Item#2".
    // Without a # the first match is wanted.
    if (size_t hash = query.rfind('#'); hash != std::string::npos) {
        path = query.substr(0, hash);
        const std::string k = query.substr(hash + 1);
        auto [ptr, ec] = std::from_chars(k.data(), k.data() + k.size(), wanted);
        // Refuses "Item#", "Item#2a" and "Item#0" alike.
        if (ec != std::errc() || ptr != k.data() + k.size() || wanted < 1)
            return engine::Status::Fail("the number after # counts from 1: " + query);
    }
    const std::vector<std::string> parts = Split(path);
    // Goes up only on a match, as the && below skips the increment otherwise. After the loop it
    // therefore tells "no such name" (0) from "too few of them".
    int seen = 0;
    for (engine::GameObject* candidate : candidates)
        if (Matches(*candidate, parts) && ++seen == wanted)
            return candidate;
    std::string why = seen == 0 ? "no " + what + " " + path : "only " + std::to_string(seen) + " of them named " + path;
    return engine::Status::Fail(why + " on the top screen " + screen.name());
}

}  // namespace

engine::Result<engine::GameObject*> FindControl(engine::GameObject& screen, const std::string& query) {
    const std::vector<engine::GameObject*> controls = ControlsOf(screen);
    auto found = FindAmong(screen, controls, query, "active, interactable control");
    if (found)
        return found;
    // Lists the names on offer, so a mistyped query can be corrected from the error alone.
    std::string held;
    for (engine::GameObject* control : controls)
        held += (held.empty() ? "" : ", ") + control->name();
    return engine::Status::Fail(found.error() + " (its controls: " + (held.empty() ? std::string("none") : held) + ")");
}

engine::Result<engine::GameObject*> FindObject(engine::GameObject& screen, const std::string& query) {
    std::vector<engine::GameObject*> objects;
    Collect(screen.transform(), HasRectangle, objects);
    return FindAmong(screen, objects, query, "active object with a rectangle");
}

engine::Vector2 ScreenCentre(const engine::GameObject& object) {
    const engine::RectTransform* rect = object.rectTransform();
    if (!rect) {
        engine::Vector3 p = object.transform().position();
        return {p.x, p.y};
    }
    // A mirrored rectangle needs no Upright here: x 100 with width -40 has its centre at 80, just
    // as x 60 with width 40 does.
    engine::Rect r = engine::RectTransformUtility::ScreenRect(*rect);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

namespace {

// A rectangle with its width and height made positive (a mirrored object's comes out negative).
engine::Rect Upright(engine::Rect r) {
    // For example x 100 with width -40 becomes x 60 with width 40, covering the same pixels.
    if (r.width < 0)
        r = {r.x + r.width, r.y, -r.width, r.height};
    if (r.height < 0)
        r = {r.x, r.y + r.height, r.width, -r.height};
    return r;
}

// Rectangles that do not meet give a zero or negative size, not an empty marker: spans 0 to 10 and
// 20 to 30 give a width of -10. Callers must test for <= 0 before using the result.
engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// An object counts as within itself.
bool Within(const engine::GameObject& object, const engine::GameObject& ancestor) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == &ancestor)
            return true;
    return false;
}

}  // namespace

engine::Result<engine::Vector2> PressPoint(const engine::GameObject& control, engine::Vector2 window) {
    const engine::Rect screen{0, 0, window.x, window.y};
    auto outside = [&](engine::Vector2 at) {
        // y is turned over for the message, so it reads from the top of the window, while the rest
        // of the code counts from the bottom.
        return engine::Status::Fail(control.name() + " lies outside the window, at " + std::to_string(at.x) + ", " +
                                    std::to_string(window.y - at.y) + " (scroll it into view first)");
    };
    auto inWindow = [&](engine::Vector2 at) -> engine::Result<engine::Vector2> {
        // The edges count: a centre on the top edge is the window's first row.
        if (at.x < 0 || at.y < 0 || at.x > window.x || at.y > window.y)
            return outside(at);
        return at;
    };
    const engine::RectTransform* rect = control.rectTransform();
    if (!rect)
        return inWindow(ScreenCentre(control));
    // The clips of the masks above the control, up to the canvas that sorts it (as the raycast walks them).
    engine::Rect visible = Upright(engine::RectTransformUtility::ScreenRect(*rect));
    if (visible.width <= 0 || visible.height <= 0)
        return inWindow(ScreenCentre(control));  // drawn by its children alone: no rectangle of its own to clip
    // Kept from before the window cuts it, both to report where an off-screen control lies and to
    // tell later whether anything was clipped.
    const engine::Rect drawn = visible;
    visible = Intersect(visible, screen);
    if (visible.width <= 0 || visible.height <= 0)
        return outside({drawn.x + drawn.width / 2, drawn.y + drawn.height / 2});
    const engine::Rect whole = drawn;
    // Starts at the parent, so a mask on the control itself does not clip it.
    for (const engine::Transform* t = control.transform().parent(); t; t = t->parent()) {
        const engine::GameObject& above = t->gameObject();
        bool clipped = false;
        if (auto* clip = above.GetComponent<engine::RectMask2D>(); clip && clip->isActiveAndEnabled()) {
            visible = Intersect(visible, Upright(clip->canvasRect()));
            clipped = true;
        }
        if (auto* mask = above.GetComponent<engine::Mask>();
            mask && mask->isActiveAndEnabled() && above.rectTransform()) {
            visible = Intersect(visible, Upright(engine::RectTransformUtility::ScreenRect(*above.rectTransform())));
            clipped = true;
        }
        // Tested after each clipping object, so the error names the mask that hid the last of the
        // control and no negative size reaches the next Intersect.
        if (clipped && (visible.width <= 0 || visible.height <= 0))
            return engine::Status::Fail(control.name() + " is hidden by the mask of " + above.name() +
                                        " (scroll it into view first)");
        // Comes after the mask tests, so masks on the canvas object itself still count and those
        // above it do not.
        if (auto* canvas = above.GetComponent<engine::Canvas>(); canvas && canvas->overrideSorting())
            break;
    }
    const engine::Vector2 point{visible.x + visible.width / 2, visible.y + visible.height / 2};
    // A control partly clipped may lie under what is drawn over the clip's edge; there the top control wins.
    engine::EventSystem* events = engine::EventSystem::current();
    // A control that nothing clipped is returned without a raycast; the check for covering objects
    // below applies only to partly clipped ones.
    if (!events || visible == whole)
        return point;
    engine::PointerEventData probe(events);
    probe.position = point;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(probe, hits);
    if (hits.empty() || !hits.front().gameObject)
        return engine::Status::Fail("a tap at the middle of " + control.name() + " reaches nothing");
    const engine::GameObject& top = *hits.front().gameObject;
    // The hit may be a child, such as a label on a button, and still counts as reaching the
    // control.
    if (!Within(top, control))
        return engine::Status::Fail(control.name() + " is covered there by " + top.name());
    return point;
}

engine::Vector2 PointOf(const engine::GameObject& object, float fx, float fy) {
    const engine::RectTransform* rect = object.rectTransform();
    if (!rect)
        return ScreenCentre(object);
    const engine::Rect r = Upright(engine::RectTransformUtility::ScreenRect(*rect));
    // fy runs downwards but screen y runs upwards, hence the minus: fy 0.5 gives r.y, the bottom
    // edge. With x 100 and width 40, fx 0.25 gives 130.
    return {r.x + r.width * (0.5f + fx), r.y + r.height * (0.5f - fy)};
}

}  // namespace app
