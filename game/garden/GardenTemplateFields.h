// Reading the garden's template fields: objects by path (from the component's object, or from the garden screen's
// root with a leading "/"), lists of them, UI objects, and a component factory that applies what it read once every
// field is good.
#pragma once

#include <string>
#include <vector>

#include "engine/content/BundleTemplateRegistry.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game::garden::templatefields {

engine::GameObject* FindObject(const engine::TemplateContext& context, const std::string& path);
// The object a field names; none when the field is absent; a failed field when it names nothing.
engine::Ref<engine::GameObject> Object(engine::TemplateFields& fields, const engine::TemplateContext& context,
                                       const char* name);
// The objects of a comma-separated field; a failed field for each path that names nothing.
std::vector<engine::Ref<engine::GameObject>> Objects(engine::TemplateFields& fields,
                                                     const engine::TemplateContext& context, const char* name);
// As Object, and a failed field when the object is not a UI object.
engine::RectTransform* Rect(engine::TemplateFields& fields, const engine::TemplateContext& context, const char* name);

template <class T, class Read>
engine::TemplateComponentFactory Make(Read read) {
    return [read](engine::GameObject& object, const engine::TemplateComponentInfo& info,
                  const engine::TemplateContext& context) -> engine::Status {
        engine::TemplateFields fields(info);
        auto apply = read(fields, context);
        if (engine::Status s = fields.Finish(); !s)
            return s;
        apply(object.AddComponent<T>(), object);
        return engine::Status::Ok();
    };
}

}  // namespace game::garden::templatefields
