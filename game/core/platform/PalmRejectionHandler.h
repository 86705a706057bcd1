// The palm-rejection hook of the pen platforms. Kept across scene loads; the first instance registers. Its two
// notifications do nothing on this platform.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PalmRejectionHandler : public engine::Component {
  public:
    static inline engine::Ref<PalmRejectionHandler> Instance;

    void OnPalmRejection(int touchId);
    void OnSuccesEndLine(int touchId);

    void Awake() override;
};
