/*
 * Builds the videos page as a hidden child of the given area, with its presses bound to the
 * Setting_YoutubeScreen component added to the page itself. Tile positions are worked out from the
 * loop index and mirrored for Arabic, and each tile takes its name, picture and caption from the
 * matching entry of kVideos. At the end the page and the header tab are entered together in the
 * panel's record list, under one screen name.
 */
#include "game/grownups/videos/VideosPage.h"

#include <string>

#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/ui/ScreenKit.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/videos/Setting_YoutubeScreen.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

// The factor for horizontal positions: -1 when the language controller reports Arabic, otherwise
// 1, which is also the answer when there is no controller.
float Flip() {
    ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    return direction && direction->IsArabicLanguage ? -1.0f : 1.0f;
}

}  // namespace

engine::GameObject& game::BuildVideosPage(engine::GameObject& area, Setting_Panel_New& panel,
                                          engine::GameObject& headerTab) {
    engine::GameObject& page = engine::AddUIObject(area, "YoutubePage", Placement::Stretch());
    page.SetActive(false);
    auto& screen = page.AddComponent<Setting_YoutubeScreen>();
    const float flip = Flip();
    for (int i = 0; i < 8; ++i) {
        const Setting_YoutubeScreen::Video& video = Setting_YoutubeScreen::kVideos[i];
        // Right to left the first video sits on the right, as a row of that script reads.
        const float x = (-360.0f + (i % 4) * 240) * flip;
        // Index 5 is column 1 of row 1, so x is -120 (120 when mirrored) and y is 104 - 150 = -46.
        // The row step of 150 leaves 38 units between tiles 112 high, room for a caption of 36.
        const float y = 104.0f - (i / 4) * 150;
        engine::GameObject& tile = engine::AddUIObject(page, video.button, Placement::Centre({200, 112}, {x, y}));
        Art(tile, video.art, {}, true).SetPreserveAspect(true);
        Bind(tile.AddComponent<engine::Button>(), screen, &Setting_YoutubeScreen::OnVideosButtonClick);
        engine::Text& caption = LocalisedLabel(tile, "Caption", video.title, 20, Placement::Bottom(-36, {230, 36}));
        caption.SetRaycastTarget(false);
        caption.SetResizeTextForBestFit(true);
        caption.SetResizeTextMaxSize(20);
        caption.SetResizeTextMinSize(15);
    }
    engine::Button& visit =
        TextButton(page, "btnVisitChannel", Placement::Bottom(4, {360, 60}), "", "txtVisitChannel", Look::Go);
    Bind(visit, screen, &Setting_YoutubeScreen::OnVisitButtonClick);
    if (engine::Transform* label = visit.transform().Find("Text"))
        if (auto* text = label->gameObject().GetComponent<engine::Text>()) {
            text->SetResizeTextForBestFit(true);
            text->SetResizeTextMaxSize(28);
            text->SetResizeTextMinSize(14);
        }

    // The record is taken by reference, so the two objects go into the panel's own entry and not
    // into a copy.
    for (auto& record : panel.lstScreenViseObject)
        if (record.ScreenName == Setting_Panel_New::TabName(Setting_Panel_New::ScreenList::Youtube)) {
            record.lstCurrentPanel.push_back(&headerTab);
            record.lstCurrentPanel.push_back(&page);
            return page;
        }
    panel.lstScreenViseObject.push_back({"Youtube", {&headerTab, &page}});
    return page;
}
