// The language-pack download popup "DownloadingLanguage": its answer to the back protocol.
#pragma once

#include "engine/core/Component.h"

class DownloadingLanguage : public engine::Component {
  public:
    bool IsEventInvoke = false;  // the popup may be closed

    bool OnBackButton() const { return IsEventInvoke; }
};
