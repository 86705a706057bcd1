#include "game/flow/chooser/ChooserFrame.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIPlacement.h"
#include "game/content/rtl/ReadingDirection.h"
#include "game/core/ui/ScreenKit.h"

namespace game::chooser {

using engine::Placement;
using namespace game::screenkit;

ChooserFrame BuildChooserFrame(engine::GameObject& root, engine::Vector2 cell, engine::Vector2 spacing) {
    engine::GameObject& panel = Panel(root, "Panel", Placement::Stretch(24, 20, 24, 20), kCard);
    engine::Text& title =
        LocalisedLabel(panel, "titletxt", "txt_selectpicture", "Pick a picture", 44, Placement::Top(18, {700, 64}));
    title.SetFontStyle(engine::FontStyle::Bold);
    title.SetResizeTextForBestFit(true);
    title.SetResizeTextMinSize(24);
    title.SetResizeTextMaxSize(44);
    engine::Button& close = CloseButton(panel, "btnClose", game::rtl::Reading(Placement::TopRight({18, 14}, {72, 72})));
    engine::Button& gallery = IconButton(
        panel, "ArtGalleryButton", game::rtl::Reading(Placement::TopLeft({18, 14}, {72, 72})), "Art/Kit/IconGallery");
    gallery.gameObject().SetActive(false);

    engine::GameObject& viewport = engine::AddUIObject(panel, "Viewport", Placement::Stretch(16, 16, 16, 100));
    Fill(viewport, {1, 1, 1, 0}, true);
    viewport.AddComponent<engine::RectMask2D>();
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    engine::GameObject& content = engine::AddUIObject(viewport, "ScrollContent", Placement::Top(0, {0, 0}));
    content.rectTransform()->SetAnchors({0, 1}, {1, 1});
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(cell);
    grid.SetSpacing(spacing);
    grid.SetPadding({20, 20, 24, 40});
    grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
    // Right-to-left languages read the cards from the right.
    if (game::rtl::RightToLeft())
        grid.SetStartCorner(engine::GridLayoutGroup::Corner::UpperRight);
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(content.rectTransform());
    scroll.SetViewport(viewport.rectTransform());
    return {panel, title, close, gallery, content};
}

}  // namespace game::chooser
