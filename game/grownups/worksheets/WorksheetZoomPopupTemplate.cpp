// The screen template "Prefabs/UIScreens/worksheetZoomPopup": the worksheet large on a white sheet in a dashed
// frame, with the share and print buttons under it and the close cross.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/ui/ScreenKit.h"
#include "game/grownups/worksheets/WorksheetZoomPopup.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

// Makes one of the two buttons under the sheet, with its icon on the reading side and its caption
// beside it. In Arabic both offsets change sign, so the icon moves to the right and the caption to
// the left.
engine::Button& Action(engine::GameObject& card, const char* name, const char* icon, const char* txtID,
                       const char* authored, Look look) {
    ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    const float flip = direction && direction->IsArabicLanguage ? -1.0f : 1.0f;
    engine::Button& button = TextButton(card, name, Placement::Bottom(21, {190, 64}), authored, txtID, look);
    // The icon is 40 wide and centred at -62, so it covers -82 to -42 of a button that reaches
    // from -95 to 95.
    Art(engine::AddUIObject(button.gameObject(), "Icon", Placement::Centre({40, 40}, {-62 * flip, 3})), icon);
    if (engine::Transform* caption = button.transform().Find("Text"))
        if (auto* rect = caption->gameObject().rectTransform()) {
            // Only the horizontal offset and the width change; the height and vertical position
            // set by TextButton are kept.
            rect->SetAnchoredPosition({22 * flip, rect->anchoredPosition().y});
            rect->SetSizeDelta({120, rect->sizeDelta().y});
        }
    return button;
}

// Builds the popup's object tree and connects it to the WorksheetZoomPopup component, whose
// references must be filled before its Start runs.
engine::GameObject& BuildWorksheetZoomPopup(engine::Transform* parent) {
    engine::GameObject* cardObject = nullptr;
    engine::GameObject& root = Popup(parent, WorksheetZoomPopup::kScreenName, {880, 600}, cardObject);
    // Popup hands the card back through its last argument, and this dereference relies on it being
    // set.
    engine::GameObject& card = *cardObject;
    auto& popup = root.AddComponent<WorksheetZoomPopup>();
    engine::GameObject& holder = engine::AddUIObject(card, "ZoomHolder", Placement::Centre({690, 460}, {0, 24}));
    Art(holder, "Art/Worksheets/ZoomFrame");
    engine::GameObject& content = engine::AddUIObject(holder, "ZoomContent", Placement::Stretch());
    // WorksheetZoomPopup::Start looks this object up by name directly under ZoomContent, so its
    // name and place must stay in step with that code.
    engine::Image& sheet = Fill(engine::AddUIObject(content, "worksheet_Image", Placement::Stretch(26, 24, 26, 24)),
                                engine::Color::white());
    sheet.SetPreserveAspect(true);
    popup.zoomContent = &content;
    // Both buttons are built at the same spot, 21 above the card's bottom.
    // WorksheetZoomPopup::Start then moves them apart, or hides print in keyboard mode.
    popup.btnShare =
        &Action(card, "btnShare", "Art/Kit/IconShare", "txt_worksheet_share", "Share", Look::Secondary).gameObject();
    popup.btnPrint =
        &Action(card, "btnPrint", "Art/Kit/IconPrint", "txt_worksheet_print", "Print", Look::Go).gameObject();
    Bind(*popup.btnShare->GetComponent<engine::Button>(), popup, &WorksheetZoomPopup::onBtnShareClick);
    Bind(*popup.btnPrint->GetComponent<engine::Button>(), popup, &WorksheetZoomPopup::onBtnPrintClick);
    Bind(CloseButton(card), popup, &WorksheetZoomPopup::onBackBtnClick);
    // The transition is given the card, not the whole popup root.
    root.AddComponent<WindowTransition>().WindowContent = &card;
    return root;
}

// Constructing this object at program start registers the builder; the path is the key under which
// the template is found.
const engine::TemplateRegistrar registrar("Prefabs/UIScreens/worksheetZoomPopup", &BuildWorksheetZoomPopup);

}  // namespace
