#include "game/grownups/apps/SpotAdsQXR.h"

#include "engine/text/ArabicShaper.h"

#include "game/content/locales/LocalizationExtention.h"
#include "game/content/rtl/RtlLineWrapper.h"
#include "game/content/screens/LanguageText.h"
#include "game/core/input/InputController.h"
#include "game/core/ui/ScreenPress.h"

void SpotAdsQXR::OnEnable() {
    engine::Text* text = teamName.get();
    if (!text)
        return;
    LocalizationExtention::setFormattedTextWithID(text, "txtTeamName", {"###", kTeamName});
    // The filled-in lines are laid out in the reading order of the interface language, line by line as the
    // element wraps them.
    const std::string code = LanguageText::InterfaceCode();
    const std::string filled = text->text();
    if (code == "IW")
        RtlLineWrapper::WrapHebrew(filled, *text, 0);
    else if (code == "UR")
        RtlLineWrapper::WrapUrdu(filled, *text, 0);
    else if (LanguageText::RtlFor(code) == LanguageText::Rtl::Shape)
        text->SetText(engine::ArabicShaper::ShapeAndWrap(filled, RtlLineWrapper::LayOutLines(filled, *text)));
}

void SpotAdsQXR::OnCloseButtonPressed() {
    if (!InputController::canInput())
        return;
    ScreenPress::Back(true);
    ScreenPress::Click();
}
