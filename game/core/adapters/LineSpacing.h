// Sets the line spacing of the text on its object when enabled: 1.3 under English, 1.0 under any other language.
// It does not follow a later language change until it is enabled again.
#pragma once

#include "engine/core/Component.h"

class LineSpacing : public engine::Component {
  public:
    static constexpr float kEnglishLineSpacing = 1.3f;

    void OnEnable() override;
};
