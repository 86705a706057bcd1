// Layout helpers the settings panel's page templates share: mirroring for right-to-left languages, fitted texts
// and captions, and plain icons.
#pragma once

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/ui/ScreenKit.h"

namespace game::settingkit {

inline bool RightToLeft() {
    ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    return direction && direction->IsArabicLanguage;
}

// Mirrors horizontal positions and text alignment in right-to-left languages.
struct Mirror {
    bool rtl = RightToLeft();
    float X(float x) const { return rtl ? -x : x; }
    engine::TextAnchor Start() const { return rtl ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft; }
    engine::TextAnchor TopStart() const { return rtl ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft; }
};

inline engine::Text& Fit(engine::Text& text, float largest, float smallest) {
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMaxSize(largest);
    text.SetResizeTextMinSize(smallest);
    return text;
}

// A kit button's caption, fitted and moved aside by `shift` to leave room for an icon.
inline void FitCaption(engine::Button& button, float largest, float shift = 0) {
    if (engine::Transform* caption = button.transform().Find("Text"))
        if (auto* text = caption->gameObject().GetComponent<engine::Text>()) {
            Fit(*text, largest, 12);
            if (shift != 0) {
                auto* rect = caption->gameObject().rectTransform();
                rect->SetAnchoredPosition({shift, rect->anchoredPosition().y});
                rect->SetSizeDelta({rect->sizeDelta().x - 2 * std::abs(shift), rect->sizeDelta().y});
            }
        }
}

inline void Icon(engine::GameObject& parent, const std::string& name, const std::string& art,
                 const engine::Placement& at) {
    game::screenkit::Art(engine::AddUIObject(parent, name, at), art);
}

}  // namespace game::settingkit
