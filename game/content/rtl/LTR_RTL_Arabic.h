// Moves an interface element to the opposite screen edge for right-to-left languages and back: anchors, pivot,
// position, optionally a horizontal flip, and its text alignment.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class LTR_RTL_Arabic : public engine::Component {
  public:
    bool IsTextDirectionChange = true;  // swap the text alignment
    bool IsDirectionChange = false;     // also flip by a horizontal scale of -1 (x then follows the width rule)
    bool isChangeinText = false;        // catch up at every enable, not only on the first frame
    bool IsConvertedToArabic = false;   // laid out for right to left at present

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Mirrors once; calling it again mirrors back. Anchors that fit no edge or centre row change nothing.
    void ChangeAnchor();

  private:
    void OnLanguageChange();
    engine::Subscription languageChange_;
};
