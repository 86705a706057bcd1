/*
 * Turns the strings of a template entry into objects of the garden screen. Object, Objects and
 * Rect resolve their paths through FindObject and report a bad one with Fail instead of stopping,
 * so the results must not be used until the fields have been checked, as Make does with Finish.
 */
#include "game/garden/GardenTemplateFields.h"

#include <sstream>

#include "engine/core/Transform.h"

namespace game::garden::templatefields {

engine::GameObject* FindObject(const engine::TemplateContext& context, const std::string& path) {
    if (path.empty() || path[0] != '/')
        return context.Find(path);
    // For "/Toys/Horse" this climbs from the component's object to the ancestor named Screen-5,
    // then looks up Toys/Horse from there. If no ancestor has that name, the climb stops at the
    // topmost object.
    engine::Transform* root = &context.object().transform();
    while (root->parent() && root->gameObject().name() != "Screen-5")
        root = root->parent();
    engine::Transform* found = root->Find(path.substr(1));
    return found ? &found->gameObject() : nullptr;
}

engine::Ref<engine::GameObject> Object(engine::TemplateFields& fields, const engine::TemplateContext& context,
                                       const char* name) {
    const std::string path = fields.String(name);
    // An absent field is not an error, so optional references can be left out.
    if (path.empty())
        return {};
    engine::GameObject* found = FindObject(context, path);
    if (!found)
        fields.Fail(std::string("field ") + name + ": no object " + path);
    return found;
}

std::vector<engine::Ref<engine::GameObject>> Objects(engine::TemplateFields& fields,
                                                     const engine::TemplateContext& context, const char* name) {
    std::vector<engine::Ref<engine::GameObject>> list;
    std::stringstream in(fields.String(name));
    for (std::string path; std::getline(in, path, ',');) {
        if (engine::GameObject* found = FindObject(context, path))
            list.emplace_back(found);
        else
            fields.Fail(std::string("field ") + name + ": no object " + path);
    }
    return list;
}

engine::RectTransform* Rect(engine::TemplateFields& fields, const engine::TemplateContext& context, const char* name) {
    engine::GameObject* object = Object(fields, context, name).get();
    if (object && !object->rectTransform())
        fields.Fail(std::string("field ") + name + ": not a UI object");
    return object ? object->rectTransform() : nullptr;
}

}  // namespace game::garden::templatefields
