// The screen templates of the reveal popups: "Prefabs/UIScreens/NewPatternsAndStickerPopup" (opened over a
// picture), and the main menu's "NewPatternsAndStickerPopup_IOS" and "NewColorsPopup_OnlyPatternIOS" (each with
// a close cross). A dimmed layer holds a paper card with its heading and the pulsing "new" label, the row of new
// patterns in a clipping window and, but for the patterns-only popup, the row of new stickers.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectMask2D.h"
#include "game/canvas/panel/ToolNames.h"
#include "game/canvas/panel/ToolPanelContent.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/reveal/NewColorsIOSPopUP.h"
#include "game/flow/reveal/NewPatternsAndStickerPopup.h"

namespace {

using engine::Placement;
using namespace screenkit;

std::shared_ptr<const engine::AudioClip> Clip(const char* path) {
    auto clip = engine::AudioClip::LoadResource(path);
    if (!clip) {
        engine::Log::Error("RevealPopup", clip.error());
        return nullptr;
    }
    return *clip;
}

// A row of item tiles named `name`, each tile's image clipped by the card's window until it flies.
engine::GameObject& Row(engine::GameObject& parent, const std::string& name, float y, int count, bool stickers) {
    constexpr float kStep = 78;
    engine::GameObject& row =
        engine::AddUIObject(parent, name, Placement::Centre({kStep * static_cast<float>(count), 80}, {0, y}));
    const auto& names = stickers ? toolpanel::StickerRow() : toolpanel::PatternRow();
    for (int i = 0; i < count && i < static_cast<int>(names.size()); ++i) {
        engine::GameObject& item = engine::AddUIObject(
            row, names[static_cast<size_t>(i)],
            Placement{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {kStep * (static_cast<float>(i) + 0.5f), 0}, {70, 70}});
        const std::string art = stickers ? toolpanel::StickerArt(names[static_cast<size_t>(i)])
                                         : toolpanel::SwatchArt(toolnames::kPattern, names[static_cast<size_t>(i)]);
        Art(item, art).SetPreserveAspect(true);
    }
    return row;
}

engine::GameObject& BuildReveal(engine::Transform* parent, const std::string& name, bool withStickers, bool withClose) {
    engine::GameObject& root = Layer(parent, name);
    auto& popup = root.AddComponent<NewPatternsAndStickerPopup>();
    engine::GameObject& dark = engine::AddUIObject(root, "bgBlackImage", Placement::Stretch());
    Fill(dark, {0, 0, 0, 0.2f});
    popup.bgBlackImage = &dark;

    const float height = withStickers ? 400.0f : 300.0f;
    engine::GameObject& container = Panel(root, "Container", Placement::Centre({680, height}));
    popup.Container = &container;
    engine::Text& heading = LocalisedLabel(
        container, "txtHeading", withStickers ? "txt_reveal_patterns_stickers" : "txt_reveal_patterns",
        withStickers ? "New patterns and stickers!" : "New patterns!", 34, Placement::Top(24, {460, 56}));
    heading.SetFontStyle(engine::FontStyle::Bold);
    heading.SetResizeTextForBestFit(true);
    heading.SetResizeTextMinSize(18);
    heading.SetResizeTextMaxSize(34);

    engine::GameObject& tag = engine::AddUIObject(container, "newTag", Placement::TopLeft({18, -10}, {120, 64}));
    Art(tag, "Art/Reveal/NewTag").SetPreserveAspect(true);
    engine::Text& tagText = LocalisedLabel(tag, "Text", "txt_reveal_new", "NEW", 26, Placement::Stretch(14, 10, 14, 8),
                                           engine::TextAnchor::MiddleCenter);
    tagText.SetFontStyle(engine::FontStyle::Bold);
    tagText.SetColor(engine::Color::white());
    popup.newTag = &tag;

    engine::GameObject& mask = engine::AddUIObject(container, "Mask", Placement::Stretch(20, 20, 20, 90));
    mask.AddComponent<engine::RectMask2D>();
    popup.Mask = &mask;
    engine::GameObject& shadow =
        engine::AddUIObject(mask, "PatternRowShadow", Placement::Centre({640, 96}, {0, withStickers ? 70.0f : 0.0f}));
    Art(shadow, art::kTile, art::kTileBorder);
    popup.PatternRowShadow = &shadow;
    popup.PatternsRow = &Row(mask, "PatternsRow", withStickers ? 70.0f : 0.0f, 8, false);
    if (withStickers) {
        engine::GameObject& stickerShadow =
            engine::AddUIObject(mask, "StickerRowShadow", Placement::Centre({640, 96}, {0, -50}));
        Art(stickerShadow, art::kTile, art::kTileBorder);
        popup.StickersRow = &Row(mask, "StickerRow", -50, 8, true);
    }

    engine::GameObject& shine = engine::AddUIObject(root, "Stickerparticle", Placement::Centre({120, 120}));
    Art(shine, "Art/Reveal/Sticker_Shine").SetPreserveAspect(true);
    shine.SetActive(false);
    popup.Stickerparticle = &shine;

    auto& source = root.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    popup.audioSource = &source;
    popup.ColorSound = Clip("Sounds/Reveal/ColorSound");
    popup.StickerSound = Clip("Sounds/Reveal/StickerSound");

    if (withClose) {
        auto& closer = root.AddComponent<NewColorsIOSPopUP>();
        closer.popup = &popup;
        Bind(CloseButton(container), closer, &NewColorsIOSPopUP::Close);
    }
    return root;
}

engine::GameObject& BuildPatternsAndStickers(engine::Transform* parent) {
    return BuildReveal(parent, "NewPatternsAndStickerPopup", true, false);
}
engine::GameObject& BuildPatternsAndStickersIOS(engine::Transform* parent) {
    return BuildReveal(parent, "NewPatternsAndStickerPopup_IOS", true, true);
}
engine::GameObject& BuildOnlyPatternIOS(engine::Transform* parent) {
    return BuildReveal(parent, "NewColorsPopup_OnlyPatternIOS", false, true);
}

const engine::TemplateRegistrar reveal("Prefabs/UIScreens/NewPatternsAndStickerPopup", &BuildPatternsAndStickers);
const engine::TemplateRegistrar revealIOS("Prefabs/UIScreens/NewPatternsAndStickerPopup_IOS",
                                          &BuildPatternsAndStickersIOS);
const engine::TemplateRegistrar onlyPatternIOS("Prefabs/UIScreens/NewColorsPopup_OnlyPatternIOS", &BuildOnlyPatternIOS);

}  // namespace
