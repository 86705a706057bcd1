/*
 * Builds the settings panel's worksheet page and wires it to a Setting_Worksheet component.
 * BuildWorksheetContent creates the hidden page, gives the component its web address, adds the
 * title bar and site button, then calls Slot for each of five ids. Slot binds its zoom and
 * download buttons to that same component and returns its object for the component's list.
 */
#include "game/grownups/settings/WorksheetContentPage.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/ui/ScreenKit.h"
#include "game/grownups/GrownUpsLinks.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/worksheets/Setting_Worksheet.h"

using game::GrownUpsLinks;

namespace {

using engine::Placement;
using namespace game::screenkit;

// Lets the text shrink from largest down to smallest to fit its box, and returns the same text so
// that calls can be chained.
engine::Text& Fit(engine::Text& text, float largest, float smallest) {
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMaxSize(largest);
    text.SetResizeTextMinSize(smallest);
    return text;
}

// One slot: the worksheet's picture (pressed to zoom), its name, the download button and the progress.
engine::GameObject& Slot(engine::GameObject& grid, Setting_Worksheet& page, int id) {
    // The id runs through the object name, picture, text id and caption: id 3 gives WorkSheet_3,
    // Preview_3 and txt_worksheet_3. All slots get the same placement, a size without a position.
    engine::GameObject& slot =
        engine::AddUIObject(grid, "WorkSheet_" + std::to_string(id), Placement::Centre({190, 234}));
    Art(slot, "Art/Worksheets/Slot");
    engine::GameObject& image = engine::AddUIObject(slot, "worksheetImage", Placement::Stretch(12, 64, 12, 14));
    engine::Image& picture = Art(image, "Art/Worksheets/Preview_" + std::to_string(id), {}, true);
    picture.SetPreserveAspect(true);
    // The button goes on the picture object and not on the slot, so a press on the slot's frame
    // does not zoom.
    auto& zoom = image.AddComponent<engine::Button>();
    zoom.SetTargetGraphic(&picture);
    Bind(zoom, page, &Setting_Worksheet::onZoomButtonClick);
    Fit(LocalisedLabel(slot, "txt_Name", "txt_worksheet_" + std::to_string(id), "Worksheet " + std::to_string(id), 18,
                       Placement::Bottom(34, {170, 26})),
        18, 10)
        .SetFontStyle(engine::FontStyle::Bold);
    engine::Button& download =
        IconButton(slot, "Btn_Download", Placement::Bottom(-22, {64, 64}), "Art/Kit/IconArrowDown", art::kRoundBlue);
    Bind(download, page, &Setting_Worksheet::onDownloadButtonClick);
    engine::GameObject& progress = engine::AddUIObject(slot, "DownlodingProgress", Placement::Bottom(4, {150, 30}));
    Art(progress, art::kProgressTrack, art::kBarBorder);
    Label(progress, "DownloadPer", "0%", 18, Placement::Stretch()).SetFontStyle(engine::FontStyle::Bold);
    // The bar stays hidden, already reading 0%, until something activates it.
    progress.SetActive(false);
    return slot;
}

}  // namespace

engine::GameObject& game::BuildWorksheetContent(engine::GameObject& pages, Setting_Panel_New& panel,
                                                engine::GameObject& /*headerTab*/) {
    engine::GameObject& content = engine::AddUIObject(pages, "WorkSheetContent", Placement::Stretch());
    auto& group = content.AddComponent<engine::CanvasGroup>();
    // Activating the page is not enough to show it: the alpha has to be raised too, and raycasts
    // turned on before its buttons react to presses.
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    panel.WorkSheetContent = &content;
    auto& page = content.AddComponent<Setting_Worksheet>();
    page.pageUrl = GrownUpsLinks::PrintablesURL;
    ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    // Mirrors the top bar for Arabic: the title moves from x -180 to 180 and the site button from
    // 320 to -320, and the title's alignment turns with them.
    const float flip = direction && direction->IsArabicLanguage ? -1.0f : 1.0f;

    engine::GameObject& top = engine::AddUIObject(content, "Top_Panel", Placement::Top(8, {960, 70}));
    engine::Text& title = LocalisedLabel(top, "txt_Title", "txt_worksheets_title", "Print a worksheet to colour", 26,
                                         Placement::Centre({560, 50}, {-180 * flip, 0}),
                                         flip < 0 ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
    Fit(title, 26, 14).SetFontStyle(engine::FontStyle::Bold);
    engine::Button& site = TextButton(top, "btn_Pintrest", Placement::Centre({300, 60}, {320 * flip, 0}),
                                      "More on our website", "txt_worksheets_site", Look::Secondary);
    Bind(site, page, &Setting_Worksheet::onPintrestButtonClick);

    engine::GameObject& grid = engine::AddUIObject(content, "WorkSheet", Placement::Stretch(0, 10, 0, 90));
    page.tran_WorkSheet = &grid;
    // Slots go in by rising id, so list index 0 holds worksheet 1 and index 4 holds worksheet 5.
    for (int id = 1; id <= 5; ++id)
        page.lstWorkSheetObject.push_back(&Slot(grid, page, id));
    content.SetActive(false);
    return content;
}
