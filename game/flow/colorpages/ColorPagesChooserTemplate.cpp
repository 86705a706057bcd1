// The screen template "Prefabs/UIScreens/SelectPictureZumpoPages": the meadow with a paper panel holding the title,
// the close cross and the gallery button along its top, and the scrolling grid of page cards below.
#include "engine/audio/AudioClip.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ViewportVisibility.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/SelectPictureColorPagesPopup.h"
#include "game/flow/colorpages/ColorPagesCard.h"
#include "game/flow/colorpages/LoadColorPagesImage.h"

namespace colorpageschooser {

using engine::Placement;
using namespace screenkit;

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
    engine::GameObject& picture = engine::AddUIObject(image, "Img_Picture", Placement::Stretch(20, 22, 20, 20));
    picture.AddComponent<engine::RawImage>().SetColor({1, 1, 1, 1});
    picture.SetActive(false);
    engine::GameObject& loading = engine::AddUIObject(image, "Loading", Placement::Centre({56, 56}));
    Art(loading, "Art/Chooser/Loading");
    auto& loader = card.AddComponent<LoadColorPagesImage>();
    loader.DirName = dirName;
    loader.Img_Picture = picture.GetComponent<engine::RawImage>();
    loader.Outline = &drawn;
    loader.Loading = &loading;
    card.AddComponent<engine::ViewportVisibility>();
    card.SetActive(false);
    return card;
}

namespace {

engine::GameObject& BuildChooser(engine::Transform* parent) {
    engine::GameObject& root = Backdrop(parent, "SelectPictureZumpoPages");
    auto& chooser = root.AddComponent<SelectPictureColorPagesPopup>();
    if (auto clip = engine::AudioClip::LoadResource("Sounds/ColorPages/ColorChange"))
        chooser.ClickedSound = *clip;
    engine::GameObject& panel = Panel(root, "Panel", Placement::Stretch(24, 20, 24, 20), kCard);
    engine::Text& title =
        LocalisedLabel(panel, "titletxt", "txt_selectpicture", "Pick a picture", 44, Placement::Top(18, {700, 64}));
    title.SetFontStyle(engine::FontStyle::Bold);
    title.SetResizeTextForBestFit(true);
    title.SetResizeTextMinSize(24);
    title.SetResizeTextMaxSize(44);
    chooser.titletxt = &title;
    engine::Button& close = CloseButton(panel, "btnClose", Placement::TopRight({18, 14}, {72, 72}));
    Bind(close, chooser, &SelectPictureColorPagesPopup::OnCloseButtonPressed);
    chooser.btnClose = &close.gameObject();
    engine::Button& gallery =
        IconButton(panel, "ArtGalleryButton", Placement::TopLeft({18, 14}, {72, 72}), "Art/Kit/IconGallery");
    gallery.gameObject().SetActive(false);
    chooser.ArtGalleryButton = &gallery.gameObject();

    engine::GameObject& viewport = engine::AddUIObject(panel, "Viewport", Placement::Stretch(16, 16, 16, 100));
    Fill(viewport, {1, 1, 1, 0}, true);
    viewport.AddComponent<engine::RectMask2D>();
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    engine::GameObject& content = engine::AddUIObject(viewport, "ScrollContent", Placement::Top(0, {0, 0}));
    content.rectTransform()->SetAnchors({0, 1}, {1, 1});
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({kCardWidth, kCardHeight});
    grid.SetSpacing({40, 34});
    grid.SetPadding({20, 20, 24, 40});
    grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(content.rectTransform());
    scroll.SetViewport(viewport.rectTransform());
    chooser.ScrollContent = &content;
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/SelectPictureZumpoPages", &BuildChooser);

}  // namespace
}  // namespace colorpageschooser
