// The screen template "Prefabs/UIScreens/ArtGalleryPopup": the gallery wall with its title and the close cross, and
// the horizontal scroll view whose content holds the two inactive templates (a picture card: the frame "Bg" with
// the picture "CompletedImage" and the spinner "Loading", then the loader "MeshObj"; and the closing card
// "ComingSoon") ahead of the cards the gallery adds.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ViewportVisibility.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/gallery/ArtGalleryDirName.h"
#include "game/flow/gallery/LoadImage.h"
#include "game/flow/gallery/MyArtGalleryPopup.h"

namespace {

using engine::Placement;
using engine::TextAnchor;
using namespace game::screenkit;

constexpr engine::Vector2 kCardSize{300, 200};
const engine::Vector4 kFrameBorder{36, 44, 36, 36};

// A card's placement inside the content: by its left edge and its middle, as the gallery's positions are given.
Placement CardPlacement() {
    return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, kCardSize};
}

engine::GameObject& PictureCard(engine::GameObject& content, MyArtGalleryPopup& gallery) {
    engine::GameObject& card = engine::AddUIObject(content, "Template", CardPlacement());
    engine::GameObject& bg = engine::AddUIObject(card, "Bg", Placement::Stretch(-6, -6, -6, -6));
    auto& button = bg.AddComponent<engine::Button>();
    button.SetTargetGraphic(&Art(bg, "Art/Gallery/Frame", kFrameBorder, true));
    button.SetTransition(engine::Selectable::Transition::None);
    Bind(button, gallery, &MyArtGalleryPopup::OnPhotoButtonPressed);
    bg.AddComponent<ArtGalleryDirName>();
    engine::GameObject& paper = engine::AddUIObject(bg, "Paper", Placement::Stretch(26, 30, 26, 26));
    Fill(paper, kCloud);
    engine::GameObject& picture = engine::AddUIObject(bg, "CompletedImage", Placement::Stretch(26, 30, 26, 26));
    picture.AddComponent<engine::RawImage>();
    picture.SetActive(false);
    engine::GameObject& loading = engine::AddUIObject(bg, "Loading", Placement::Centre({64, 64}));
    Art(loading, "Art/Chooser/Loading");

    engine::GameObject& mesh = engine::AddUIObject(card, "MeshObj", Placement::Stretch());
    mesh.AddComponent<engine::ViewportVisibility>();
    mesh.AddComponent<LoadImage>();
    card.SetActive(false);
    return card;
}

engine::GameObject& ClosingCard(engine::GameObject& content) {
    engine::GameObject& card = engine::AddUIObject(content, "Template_other", CardPlacement());
    engine::GameObject& easel = engine::AddUIObject(card, "Easel", Placement::Centre({240, 168}, {0, 36}));
    Art(easel, "Art/Gallery/ComingSoon");
    // The words sit on a paper tag of their own under the easel.
    engine::GameObject& tag = engine::AddUIObject(card, "Tag", Placement::Bottom(-34, {300, 76}));
    Art(tag, art::kTile, art::kTileBorder);
    engine::Text& text = LocalisedLabel(tag, "Text", "txt_gallerycomingsoon", "More pictures are coming!", 26,
                                        Placement::Stretch(16, 12, 16, 10));
    text.SetFontStyle(engine::FontStyle::Bold);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(14);
    text.SetResizeTextMaxSize(26);
    card.SetActive(false);
    return card;
}

engine::GameObject& BuildArtGalleryPopup(engine::Transform* parent) {
    engine::GameObject& root = Backdrop(parent, "ArtGalleryPopup");
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<ExplicitKeyboardNavigation>();
    auto& gallery = root.AddComponent<MyArtGalleryPopup>();
    if (engine::Transform* wall = root.transform().Find("Backdrop"))
        Art(wall->gameObject(), "Art/Gallery/Wall");

    engine::GameObject& banner = engine::AddUIObject(root, "Banner", Placement::Top(18, {560, 88}));
    Art(banner, "Art/Gallery/Banner");
    engine::Text& title = LocalisedLabel(banner, "titletxt", "txt_myartgallery", "My art gallery", 40,
                                         Placement::Stretch(40, 14, 40, 10));
    title.SetFontStyle(engine::FontStyle::Bold);
    title.SetResizeTextForBestFit(true);
    title.SetResizeTextMinSize(20);
    title.SetResizeTextMaxSize(40);
    engine::Button& close = CloseButton(root, "btnClose", Placement::TopRight({24, 20}, {84, 84}));
    Bind(close, gallery, &MyArtGalleryPopup::OnCloseButtonPressed);
    gallery.btnClose = &close.gameObject();

    engine::GameObject& viewport = engine::AddUIObject(root, "Viewport", Placement::Stretch(0, 30, 0, 120));
    Fill(viewport, {1, 1, 1, 0}, true);
    viewport.AddComponent<engine::RectMask2D>();
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetVertical(false);
    // The cards' middle row sits a little above the view's middle: the right-hand pairs reach lower than up.
    engine::GameObject& content =
        engine::AddUIObject(viewport, "Content", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 30}, {0, 0}});
    scroll.SetContent(content.rectTransform());
    scroll.SetViewport(viewport.rectTransform());
    engine::Ref<MyArtGalleryPopup> self = &gallery;
    scroll.onValueChanged.AddListener([self](engine::Vector2) {
        if (MyArtGalleryPopup* g = self.get(); g && KeyboardNavigationController::isKeyBoardNavigation)
            g->OnScrollValueChange();
    });
    gallery.ParentObj = &content;
    gallery.Template = &PictureCard(content, gallery);
    gallery.Template_other = &ClosingCard(content);
    gallery.MakeCard = [self](engine::GameObject& into) -> engine::GameObject& {
        return PictureCard(into, *self.get());
    };
    gallery.MakeClosingCard = [](engine::GameObject& into) -> engine::GameObject& { return ClosingCard(into); };
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/ArtGalleryPopup", &BuildArtGalleryPopup);

}  // namespace
