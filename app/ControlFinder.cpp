#include "app/ControlFinder.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

namespace app {
namespace {

void Collect(engine::Transform& node, std::vector<engine::GameObject*>& out) {
    engine::GameObject& object = node.gameObject();
    if (!object.activeInHierarchy())
        return;
    if (auto* control = object.GetComponent<engine::Selectable>();
        control && control->isActiveAndEnabled() && control->IsInteractable())
        out.push_back(&object);
    for (engine::Transform* child : node.children())
        Collect(*child, out);
}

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
        if (!node || node->gameObject().name() != *part)
            return false;
        node = node->parent();
    }
    return true;
}

}  // namespace

std::vector<engine::GameObject*> ControlsOf(engine::GameObject& screen) {
    std::vector<engine::GameObject*> controls;
    Collect(screen.transform(), controls);
    return controls;
}

engine::Result<engine::GameObject*> FindControl(engine::GameObject& screen, const std::string& query) {
    std::string path = query;
    int wanted = 1;
    if (size_t hash = query.rfind('#'); hash != std::string::npos) {
        path = query.substr(0, hash);
        const std::string k = query.substr(hash + 1);
        auto [ptr, ec] = std::from_chars(k.data(), k.data() + k.size(), wanted);
        if (ec != std::errc() || ptr != k.data() + k.size() || wanted < 1)
            return engine::Status::Fail("the number after # counts from 1: " + query);
    }
    const std::vector<std::string> parts = Split(path);
    const std::vector<engine::GameObject*> controls = ControlsOf(screen);
    int seen = 0;
    for (engine::GameObject* control : controls)
        if (Matches(*control, parts) && ++seen == wanted)
            return control;
    std::string held;
    for (engine::GameObject* control : controls)
        held += (held.empty() ? "" : ", ") + control->name();
    std::string why = seen == 0 ? "no active, interactable control " + path
                                : "only " + std::to_string(seen) + " controls named " + path;
    return engine::Status::Fail(why + " on the top screen " + screen.name() +
                                " (its controls: " + (held.empty() ? std::string("none") : held) + ")");
}

engine::Vector2 ScreenCentre(const engine::GameObject& object) {
    const engine::RectTransform* rect = object.rectTransform();
    if (!rect) {
        engine::Vector3 p = object.transform().position();
        return {p.x, p.y};
    }
    engine::Rect r = engine::RectTransformUtility::ScreenRect(*rect);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace app
