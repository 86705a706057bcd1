// Reading the toys' template fields: objects by path (from the component's object, or from the garden screen's
// root with a leading "/"), and a component factory that applies what it read once every field is good.
#pragma once

#include <string>

#include "engine/content/BundleTemplateRegistry.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace garden::toyfields {

engine::GameObject* FindObject(const engine::TemplateContext& context, const std::string& path);
// The object a field names; none when the field is absent; a failed field when it names nothing.
engine::Ref<engine::GameObject> Object(engine::TemplateFields& fields, const engine::TemplateContext& context,
                                       const char* name);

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

}  // namespace garden::toyfields
