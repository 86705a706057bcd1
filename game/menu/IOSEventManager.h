// The deep-link receiver; here, only its single instance, which the central controller makes sure exists.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IOSEventManager : public engine::Component {
  public:
    static inline engine::Ref<IOSEventManager> Instance;

    void Awake() override {
        if (!Instance)
            Instance = this;
    }
};
