// The about and story page; here, what the language switcher asks of it after a change of language.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AboutusNew : public engine::Component {
  public:
    static inline engine::Ref<AboutusNew> Instance;  // the page while it exists

    // Rebuilds the page's story section and founder line for the language in force.
    void ForEditorLocalization();

    void Awake() override {
        if (!Instance)
            Instance = this;
    }
};
