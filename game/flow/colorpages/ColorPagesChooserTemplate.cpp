// The screen template "Prefabs/UIScreens/SelectPictureZumpoPages": the meadow with a paper panel holding the title,
// the close cross and the gallery button along its top, and the scrolling grid of page cards below.
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ViewportVisibility.h"
#include "game/core/audio/OneShotClips.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/SelectPictureColorPagesPopup.h"
#include "game/flow/chooser/ChooserFrame.h"
#include "game/flow/colorpages/ColorPagesCard.h"
#include "game/flow/colorpages/LoadColorPagesImage.h"

namespace game::colorpageschooser {

using engine::Placement;
using namespace game::screenkit;

// The page's name does three jobs here: it names the card object, picks the outline asset, and
// later gives LoadColorPagesImage the stem of the saved file. With name "Cat" and dirName
// "colorpages" the outline is "ZumpoWorksheetSVG/Cat" and the saved page colorpages/Cat.png, so
// renaming the card object afterwards would break the lookup.
engine::GameObject& BuildCard(engine::GameObject& content, SelectPictureColorPagesPopup& chooser,
                              const std::string& name, const std::string& dirName) {
    engine::GameObject& card = engine::AddUIObject(content, name, Placement::Centre({kCardWidth, kCardHeight}));
    engine::GameObject& image = engine::AddUIObject(card, "Image", Placement::Stretch(4, 4, 4, 4));
    engine::Button& button = image.AddComponent<engine::Button>();
    button.SetTargetGraphic(&Art(image, art::kCard, art::kCardBorder, true));
    button.SetTransition(engine::Selectable::Transition::None);
    Bind(button, chooser, &SelectPictureColorPagesPopup::OnPictureButtonClick);
    engine::GameObject& bg = engine::AddUIObject(image, "bg", Placement::Stretch(20, 22, 20, 20));
    Fill(bg, kCloud);
    engine::GameObject& outline = engine::AddUIObject(image, "Outline", Placement::Stretch(24, 26, 24, 24));
    engine::Image& drawn = Art(outline, "ZumpoWorksheetSVG/" + name);
    drawn.SetPreserveAspect(true);
    // The insets equal those of "bg", so a saved page covers the whole paper, while the outline
    // sits 4 units further in on each side.
    engine::GameObject& picture = engine::AddUIObject(image, "Img_Picture", Placement::Stretch(20, 22, 20, 20));
    picture.AddComponent<engine::RawImage>().SetColor({1, 1, 1, 1});
    // Kept off until the loader has a texture for it: as a later sibling of the outline, a white
    // RawImage without one would hide the drawing.
    picture.SetActive(false);
    engine::GameObject& loading = engine::AddUIObject(image, "Loading", Placement::Centre({56, 56}));
    Art(loading, "Art/Chooser/Loading");
    auto& loader = card.AddComponent<LoadColorPagesImage>();
    loader.DirName = dirName;
    loader.Img_Picture = picture.GetComponent<engine::RawImage>();
    loader.Outline = &drawn;
    loader.Loading = &loading;
    // Must sit on the same object as the loader, whose Start looks for it there; without it the
    // loader reads the page at once instead of when the card scrolls into view.
    card.AddComponent<engine::ViewportVisibility>();
    card.SetActive(false);
    return card;
}

namespace {

// Builds the screen without any page cards: the chooser receives the scroll content, and cards are
// put under such a parent by BuildCard. The chooser component is added before the frame so that
// the buttons have a target to bind to.
engine::GameObject& BuildChooser(engine::Transform* parent) {
    engine::GameObject& root = Backdrop(parent, "SelectPictureZumpoPages");
    auto& chooser = root.AddComponent<SelectPictureColorPagesPopup>();
    chooser.ClickedSound = game::audio::LoadClip("Sounds/ColorPages/ColorChange", "ColorPagesChooser");
    // The frame gets the same size constants that BuildCard uses, so a change of card size reaches
    // both.
    const game::chooser::ChooserFrame frame =
        game::chooser::BuildChooserFrame(root, {kCardWidth, kCardHeight}, {40, 34});
    chooser.titletxt = &frame.title;
    Bind(frame.close, chooser, &SelectPictureColorPagesPopup::OnCloseButtonPressed);
    chooser.btnClose = &frame.close.gameObject();
    chooser.ArtGalleryButton = &frame.gallery.gameObject();
    chooser.ScrollContent = &frame.content;
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/SelectPictureZumpoPages", &BuildChooser);

}  // namespace
}  // namespace game::colorpageschooser
