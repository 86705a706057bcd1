/*
 * Lays out the offered page buttons when the strip is enabled, then keeps their colours in step
 * with the panel's current screen after every update. Nothing is passed between the two steps
 * except the button list.
 */
#include "game/grownups/settings/ParentContentTabs.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/ui/ScreenKit.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/ShopController.h"

using game::ParentContentTabs;

void ParentContentTabs::OnEnable() {
    // The shop button must be switched before the loop below collects active buttons, or the
    // spacing would count it wrongly.
    if (engine::GameObject* shop = shopButton.get())
        shop->SetActive(ShopController::IsValidCountryForShop);
    ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    const float flip = direction && direction->IsArabicLanguage ? -1.0f : 1.0f;
    std::vector<engine::GameObject*> shown;
    for (const auto& ref : buttons)
        if (engine::GameObject* button = ref.get(); button && button->activeSelf())
            shown.push_back(button);
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (auto* rect = shown[i]->rectTransform()) {
            // Centres the row: four buttons lie at -345, -115, 115 and 345, three at -230, 0 and
            // 230.
            const float x = (static_cast<float>(i) - (static_cast<float>(shown.size()) - 1) / 2) * 230 * flip;
            rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
        }
}

void ParentContentTabs::LateUpdate() {
    Setting_Panel_New* panel = Setting_Panel_New::Instance.get();
    if (!panel)
        return;
    const std::string shown = "tab_" + Setting_Panel_New::TabName(panel->currentActiveScreen);
    for (const auto& ref : buttons)
        if (engine::GameObject* button = ref.get())
            if (auto* face = button->GetComponent<engine::Image>()) {
                const engine::Color wanted = button->name() == shown ? game::screenkit::kSun : game::screenkit::kCloud;
                const engine::Color now = face->color();
                // Sets the colour just when it differs, as this runs each frame.
                if (now.r != wanted.r || now.g != wanted.g || now.b != wanted.b)
                    face->SetColor(wanted);
            }
}
