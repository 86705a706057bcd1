// The screen template "Prefabs/UIScreens/SelectPicturePopup": the meadow with a paper panel holding the title, the
// close cross and the gallery button along its top, and the scrolling grid of cards below, which also holds the two
// inactive card templates, the four picture-pack buttons and the delete button of the own-drawing modes.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/rtl/ReadingDirection.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/SelectPicturePopup.h"
#include "game/flow/chooser/ChooserCards.h"
#include "game/flow/chooser/ChooserFrame.h"

namespace {

using engine::Placement;
using engine::TextAnchor;
using game::rtl::Reading;
using namespace game::screenkit;

// A pack button: the pack's picture, its "new" ribbon, the download pin (arrow, spinner, percentage) and its
// caption.
engine::GameObject& PackButton(engine::GameObject& grid, SelectPicturePopup& chooser, int pack) {
    // The number names the object, its art and its caption key: pack 2 gives
    // "DownloadBundleIcon_2", "Art/Chooser/Pack2" and "txt_picturepack_2".
    const std::string number = std::to_string(pack);
    engine::GameObject& object =
        engine::AddUIObject(grid, "DownloadBundleIcon_" + number,
                            Placement::Centre({game::chooser::kCardWidth, game::chooser::kCardHeight}));
    engine::GameObject& image = engine::AddUIObject(object, "Image", Placement::Stretch(6, 6, 6, 6));
    // The button sits on the inner image, inset from the card-sized outer object that is returned
    // and switched on or off as a whole.
    auto& button = image.AddComponent<engine::Button>();
    button.SetTargetGraphic(&Art(image, art::kCard, art::kCardBorder, true));
    button.SetTransition(engine::Selectable::Transition::None);
    Bind(button, chooser, &SelectPicturePopup::OnDownloadButtonClick);
    engine::GameObject& bg = engine::AddUIObject(image, "bg", Placement::Stretch(18, 60, 18, 18));
    Art(bg, "Art/Chooser/Pack" + number);
    engine::GameObject& fresh =
        engine::AddUIObject(image, "Img_Picture", Reading(Placement::TopLeft({-8, -8}, {96, 96})));
    Art(fresh, "Art/Chooser/NewRibbon");
    // The pin and the ribbon sit in corners, so their placements go through Reading to follow the
    // reading direction; the stretched and centred parts do not need it.
    engine::GameObject& pin = engine::AddUIObject(image, "pin", Reading(Placement::TopRight({-10, -10}, {84, 84})));
    engine::GameObject& download = engine::AddUIObject(pin, "Download", Placement::Stretch());
    Art(download, "Art/Chooser/DownloadPin");
    engine::GameObject& loading = engine::AddUIObject(pin, "Loading", Placement::Stretch());
    Art(loading, "Art/Chooser/Loading");
    // Arrow, spinner and percentage share the whole area of the pin. The last two start inactive
    // so that they do not cover the arrow.
    loading.SetActive(false);
    engine::Text& percent = Label(pin, "Text", "", 22, Placement::Stretch());
    percent.SetFontStyle(engine::FontStyle::Bold);
    percent.gameObject().SetActive(false);
    engine::Text& caption = LocalisedLabel(image, "Caption", "txt_picturepack_" + number, "More pictures", 24,
                                           Placement::Bottom(14, {game::chooser::kCardWidth - 40, 40}));
    caption.SetFontStyle(engine::FontStyle::Bold);
    // Captions are localised and vary in length, so the font may shrink from 24 to 14 to stay
    // inside a box 40 units narrower than the card.
    caption.SetResizeTextForBestFit(true);
    caption.SetResizeTextMinSize(14);
    caption.SetResizeTextMaxSize(24);
    // Handed over inactive, so a new popup shows no pack until its button is activated.
    object.SetActive(false);
    return object;
}

// Anchors and pivot lie on the left edge at half height, so x is the gap between the parent's left
// edge and the element's own: AtLeft(20, ...) starts 20 units in.
Placement AtLeft(float x, engine::Vector2 size) {
    return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, size};
}
// The offset is negated so that callers pass a positive inward gap: AtRight(110, {250, 68}) covers
// 110 to 360 units from the parent's right edge.
Placement AtRight(float x, engine::Vector2 size) {
    return {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-x, 0}, size};
}

// The delete button's press and release with touch input, which hold to open the delete bar.
class DeletePress : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  public:
    // Held as a Ref, so each handler first checks that the popup still exists.
    engine::Ref<SelectPicturePopup> chooser;
    void OnPointerDown(engine::PointerEventData& /*eventData*/) override {
        if (SelectPicturePopup* owner = chooser.get())
            owner->OnDeletePointerDown();
    }
    void OnPointerUp(engine::PointerEventData& /*eventData*/) override {
        if (SelectPicturePopup* owner = chooser.get())
            owner->OnDeletePointerUp();
    }
};

// Builds the hierarchy and wires it in one pass. The SelectPicturePopup component is added before
// the parts inside the root, because their buttons bind to its methods and its fields are filled
// with pointers to them.
engine::GameObject& BuildSelectPicturePopup(engine::Transform* parent) {
    engine::GameObject& root = Backdrop(parent, "SelectPicturePopup");
    auto& chooser = root.AddComponent<SelectPicturePopup>();
    const game::chooser::ChooserFrame frame =
        game::chooser::BuildChooserFrame(root, {game::chooser::kCardWidth, game::chooser::kCardHeight}, {34, 30});
    engine::GameObject& panel = frame.panel;
    chooser.titletxt = &frame.title;
    Bind(frame.close, chooser, &SelectPicturePopup::OnCloseButtonPressed);
    chooser.btnClose = &frame.close.gameObject();
    chooser.ArtGalleryButton = &frame.gallery.gameObject();
    engine::GameObject& content = frame.content;
    chooser.ScrollContent = &content;

    // Both templates are built inside the scroll content, and the last argument tells them apart:
    // false for Template, true for Template_other.
    chooser.Template = &game::chooser::BuildCard(content, chooser, false);
    chooser.Template_other = &game::chooser::BuildCard(content, chooser, true);
    // Packs count from 1 and the array from 0, so pack 4 lands in DownloadButton[3]. The array
    // must have room for as many packs as this loop builds.
    for (int pack = 1; pack <= 4; ++pack)
        chooser.DownloadButton[pack - 1] = &PackButton(content, chooser, pack);

    engine::Button& remove =
        IconButton(panel, "DeleteIcon", Placement{{1, 0}, {1, 0}, {1, 0}, {-18, 18}, {72, 72}}, "Art/Kit/IconTrash");
    remove.gameObject().SetActive(false);
    // Press and release reach the chooser through DeletePress and the click through Bind, so a
    // single tap can call OnDeletePointerDown, OnDeletePointerUp and OnMainDeleteButtonPressed.
    auto& press = remove.gameObject().AddComponent<DeletePress>();
    press.chooser = &chooser;
    Bind(remove, chooser, &SelectPicturePopup::OnMainDeleteButtonPressed);
    chooser.DeleteButton = &remove.gameObject();

    // The delete bar: select all, delete and close, sliding up from below the panel.
    engine::GameObject& bar = Panel(panel, "DeleteContent", Placement::Bottom(-450, {760, 96}), kSky);
    engine::GameObject& selectAll = engine::AddUIObject(bar, "txt-selectall", AtLeft(20, {300, 72}));
    engine::GameObject& box = engine::AddUIObject(selectAll, "Image", AtLeft(0, {64, 64}));
    auto& boxButton = box.AddComponent<engine::Button>();
    boxButton.SetTargetGraphic(&Art(box, art::kCheckBox, {}, true));
    boxButton.SetTransition(engine::Selectable::Transition::None);
    Bind(boxButton, chooser, &SelectPicturePopup::OnSelectAllButtonPressed);
    engine::GameObject& tick = engine::AddUIObject(box, "Tick", Placement::Stretch());
    Art(tick, art::kCheckBoxTicked);
    tick.SetActive(false);
    // selectAllButton refers to the tick, which is shown or hidden over the box, while
    // btnSelectAll refers to the clickable box itself; the two are not interchangeable.
    chooser.selectAllButton = &tick;
    chooser.btnSelectAll = &box;
    // The text starts 10 units after the 64-unit box, and 74 + 226 fills the parent's 300 units
    // exactly.
    engine::Text& allLabel = LocalisedLabel(selectAll, "Text", "txt_selectall", "Select all", 28, AtLeft(74, {226, 64}),
                                            TextAnchor::MiddleLeft);
    allLabel.SetResizeTextForBestFit(true);
    allLabel.SetResizeTextMinSize(16);
    allLabel.SetResizeTextMaxSize(28);
    // The close button takes 20 to 88 units from the bar's right edge, so a start at 110 leaves a
    // gap of 22 between the two.
    engine::Button& wipe =
        TextButton(bar, "btn-delete", AtRight(110, {250, 68}), "Delete", "txt_deletebutton", Look::Danger);
    Bind(wipe, chooser, &SelectPicturePopup::OnDeleteImgButtonPressed);
    chooser.btnDeleteContent = &wipe.gameObject();
    engine::Button& shut = CloseButton(bar, "btn-close", AtRight(20, {68, 68}));
    Bind(shut, chooser, &SelectPicturePopup::OnDeleteImgNoButtonPressed);
    chooser.btnCloseContent = &shut.gameObject();
    bar.SetActive(false);
    chooser.DeleteContent = &bar;

    // The hold panel that guards the bar.
    if (engine::GameObject* hold = engine::TemplateRegistry::Instantiate("Prefabs/HoldContent", &root.transform())) {
        // Instantiate can give null. The popup is then built without a hold panel and HoldContent
        // keeps its initial value, so code that uses the field has to allow for that.
        engine::Place(*hold, Placement::Stretch());
        hold->SetActive(false);
        chooser.HoldContent = hold;
    }
    root.AddComponent<ExplicitKeyboardNavigation>();
    return root;
}

// Constructing this constant during static initialisation registers the builder. The builder has
// internal linkage, so other code reaches it through the registered path; a changed string must be
// changed at the places that instantiate it too.
const engine::TemplateRegistrar registrar("Prefabs/UIScreens/SelectPicturePopup", &BuildSelectPicturePopup);

}  // namespace
