// Converts its text (or, without a text element, its object's name) for a right-to-left language when the
// direction switch asks for it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class EnglishToArabic : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
    void Convert();

  private:
    engine::Subscription request_;
};
