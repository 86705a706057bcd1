// The tool panels' screen templates: "Prefabs/GameMode/Fill Colors_Mode" (tap, brush and blank sheet: five tools,
// each with its row, the brush and sticker sizes) and "Prefabs/GameMode/GlowMode_Mode" (one list of glow colours).
// The panel stands at the screen's right edge, off screen until the panel slides it in; right to left the screen
// mirrors the whole panel to the left edge, and the stickers flip back to the look they are stuck with.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/ArtService.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/brush/BrushLoader.h"
#include "game/canvas/panel/ChangeBrushOnClick.h"
#include "game/canvas/panel/ChangeColorOnClick.h"
#include "game/canvas/panel/ColorNames.h"
#include "game/canvas/panel/PanelArt.h"
#include "game/canvas/panel/ToolNames.h"
#include "game/canvas/panel/ToolPanelContent.h"
#include "game/core/audio/OneShotClips.h"
#include "game/core/ui/ScreenKit.h"

using game::PanelArt;

namespace {

using engine::GameObject;
using engine::Placement;
using engine::Vector2;
namespace tools = game::toolnames;

constexpr const char* kPanelArt = "Art/Gameplay/Panel/";
constexpr float kPanelWidth = 330, kPanelHeight = 520;
constexpr float kOffScreenX = 400;  // where Content waits until the panel slides it in
constexpr float kRowWindow = 450;   // height of a row's visible window
// A row hangs from this far below its window's top, so that the panel's resting place for it (370 down) fills the
// window and the lifted default swatch shows.
constexpr float kRowAnchorDrop = 80;
// Swatch spacing along a row: at least the height each swatch's drawing fills in its button (crayons and glitter
// tubes about 40, the taller paint pots 50, pattern tiles 140), so that neighbours meet but never overlap.
constexpr float kColourStep = 40, kWaterStep = 52, kPatternStep = 160;

std::string PanelPiece(const std::string& name) {
    return kPanelArt + name;
}

// The panel body's flat middle as a plain paper fill under its children: only the rim is drawn from the art, so
// the large body costs little more than a rectangle of colour.
void FlatMiddle(GameObject& body, engine::Image& rim, engine::Vector4 border) {
    rim.SetFillCenter(false);
    GameObject& middle =
        engine::AddUIObject(body, "Middle", Placement::Stretch(border.x, border.y, border.z, border.w));
    game::screenkit::Fill(middle, game::screenkit::kPaper);
    middle.transform().SetAsFirstSibling();
}

std::shared_ptr<Pinselo::Tools::Brush> LoadBrush(const char* name) {
    auto loaded = Pinselo::Tools::BrushLoader::Load(name);
    if (!loaded) {
        engine::Log::Error("ToolPanel", std::string("brush ") + name + ": " + loaded.error());
        return nullptr;
    }
    return *loaded;
}

std::shared_ptr<const engine::AudioClip> TapSound() {
    return game::audio::LoadClip("Sounds/ButtonTapSound", "ToolPanel");
}

std::shared_ptr<engine::Texture2D> Rendered(const std::string& art, int w, int h) {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime)
        return nullptr;
    auto texture = runtime->Service<engine::ArtService>().Render(art, w, h);
    return texture ? *texture : nullptr;  // the service logs what failed
}

GameObject& Ui(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 pivot, Vector2 at, Vector2 size) {
    return engine::AddUIObject(parent, name, Placement{anchor, anchor, pivot, at, size});
}

// A template the panel copies: kit art that survives the copy.
GameObject& CopyableArt(GameObject& parent, const std::string& name, const std::string& art, Vector2 size) {
    GameObject& object = Ui(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    object.AddComponent<PanelArt>().art = art;
    return object;
}

// A touch particle that follows the finger: its sheet holds one frame per colour of the table.
GameObject& TouchParticle(GameObject& parent, const std::string& name, const std::string& sheet, bool tiled) {
    GameObject& object = GameObject::Create(name, &parent.transform());
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.main.startLifetime = 0.6f;
    system.main.startSpeed = 0.4f;
    system.main.startSize = 0.25f;
    system.emission.rateOverTime = 24;
    system.main.playOnAwake = false;  // the stroke input plays it while a finger paints
    system.shape.scale = {1, 1, 0};
    if (tiled) {
        system.textureSheetAnimation.enabled = true;
        system.textureSheetAnimation.tilesX = 13;
        system.textureSheetAnimation.tilesY = 4;
    }
    auto& renderer = object.AddComponent<engine::ParticleSystemRenderer>();
    renderer.SetTexture(Rendered(sheet, tiled ? 832 : 64, tiled ? 256 : 64));
    return object;
}

engine::Button& PressableArt(GameObject& object, const std::string& art) {
    game::screenkit::Art(object, art, {}, true).SetPreserveAspect(true);
    return object.AddComponent<engine::Button>();
}

// One row of swatches: a masked window with a scrolling holder and the row named like its tool.
GameObject& Row(GameObject& container, const std::string& tool, const std::vector<std::string>& names, float step,
                Vector2 buttonSize, CommonMode& panel, bool shown) {
    GameObject& holder = engine::AddUIObject(container, "Scroll", Placement::Stretch());
    const float height = step * names.size() + 40;
    GameObject& row = Ui(holder, tool, {0, 1 - kRowAnchorDrop / kRowWindow}, {0.5f, 0},
                         {143, tool == tools::kPattern ? -1300.0f : -370.0f}, {316, height});
    auto& scroll = holder.AddComponent<engine::ScrollRect>();
    scroll.SetContent(row.rectTransform());
    scroll.SetViewport(holder.rectTransform());
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Elastic);
    const float restX = tool == tools::kWater ? 130.0f : 115.0f;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        GameObject& button =
            Ui(row, name, {0, 1}, {0.5f, 0.5f}, {shown ? restX : 270.0f, -(step / 2 + 20 + step * i)}, buttonSize);
        auto& press = button.AddComponent<engine::Button>();
        GameObject& body = engine::AddUIObject(button, "Body", Placement::Stretch());
        // The body carries the drawing and takes the touch for its button.
        game::screenkit::Art(body, game::toolpanel::SwatchArt(tool, name), {}, true).SetPreserveAspect(true);
        auto& holderData = button.AddComponent<ChangeColorOnClick>();
        holderData.color = tool == tools::kWater ? game::colornames::CheckColorCode(name) : engine::Color{1, 1, 1, 1};
        game::screenkit::Bind(press, panel, &CommonMode::OnButtonClicked);
    }
    return row;
}

GameObject& ToolContainer(GameObject& content, const std::string& tool) {
    GameObject& container = Ui(content, tool, {0, 0.5f}, {0, 0.5f}, {122, 0}, {200, kRowWindow});
    container.AddComponent<engine::RectMask2D>();
    return container;
}

// The sizes beside the chosen tool: a tray of round dots named by the brush size they set.
void BrushSizes(GameObject& content, CommonMode& panel) {
    const auto& sizes = game::toolpanel::BrushSizes();
    const float height = 84.0f * sizes.size() + 30;
    GameObject& list = Ui(content, "BrushSizeContent", {0, 0.5f}, {1, 0.5f}, {100, 0}, {104, height});
    game::screenkit::Art(list, PanelPiece("SizeTray"), {30, 30, 30, 30});
    GameObject& holder = engine::AddUIObject(list, "Sizes", Placement::Stretch());
    GameObject* fifty = nullptr;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const std::string name = std::to_string(sizes[i]);
        GameObject& button = Ui(holder, name, {0.5f, 1}, {0.5f, 0.5f}, {0, -(57 + 84.0f * i)}, {80, 80});
        game::screenkit::Bind(PressableArt(button, PanelPiece("Size" + name)), panel,
                              &CommonMode::OnBrushSizeButtonUpdateClicked);
        if (sizes[i] == 50)
            fifty = &button;
    }
    GameObject& marker = Ui(fifty ? *fifty : holder, "BrushSizePoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
    game::screenkit::Art(marker, PanelPiece("SizeMarker"), {26, 26, 26, 26});
    list.SetActive(false);
    panel.BrushSizeContent = &list;
    panel.BrushSizePoint = &marker;
}

void StickerSizes(GameObject& parkedUnder, CommonMode& panel) {
    const auto& sizes = game::toolpanel::StickerSizes();
    // The list stands beside the chosen sticker; its tray reaches out past the panel's edge, over the picture, where
    // neither the other stickers nor the tools cover it.
    GameObject& list = Ui(parkedUnder, "StickerSizeContent", {0.5f, 0.5f}, {1, 0.5f}, {-75, 0}, {0, 0});
    GameObject& holder = Ui(list, "Sizes", {0.5f, 0.5f}, {1, 0.8f}, {-224, 0}, {110, 300});
    game::screenkit::Art(holder, PanelPiece("SizeTray"), {30, 30, 30, 30});
    GameObject* standard = nullptr;
    float y = -20;
    for (int size : sizes) {
        const std::string name = std::to_string(size);
        y -= size / 2.0f + 12;
        GameObject& button = Ui(holder, name, {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {float(size), float(size)});
        game::screenkit::Bind(PressableArt(button, game::toolpanel::StickerArt("101")), panel,
                              &CommonMode::OnStickerSizeButtonUpdateClicked);
        y -= size / 2.0f;
        if (size == 65)
            standard = &button;
    }
    GameObject& marker =
        Ui(standard ? *standard : holder, "StickerSizePoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {71, 81});
    game::screenkit::Art(marker, PanelPiece("SizeMarker"), {26, 26, 26, 26});
    marker.transform().SetAsFirstSibling();
    list.SetActive(false);
    panel.StickerSizeContent = &list;
    panel.StickerSizePoint = &marker;
}

GameObject& Stickers(GameObject& content, CommonMode& panel) {
    // The row rests 4550 above its anchor (the panel moves it there once the tool is chosen), so the anchor sits
    // that far below the row's place in the middle of the panel.
    const float anchorY = (kPanelHeight / 2 - 4550) / kPanelHeight;
    GameObject& row = Ui(content, tools::kSticker, {0, anchorY}, {0, 0.5f}, {122, 4550}, {200, 480});
    row.AddComponent<engine::CanvasGroup>();
    const auto& names = game::toolpanel::StickerRow();
    for (size_t i = 0; i < names.size(); ++i) {
        const float x = i % 2 == 0 ? 52 : 146, y = 200 - 80.0f * (i / 2);
        GameObject& button = Ui(row, names[i], {0, 0.5f}, {0.5f, 0.5f}, {x, y}, {84, 78});
        game::screenkit::Art(button, game::screenkit::art::kTile, game::screenkit::art::kTileBorder, true);
        auto& press = button.AddComponent<engine::Button>();
        GameObject& image = engine::AddUIObject(button, "Image", Placement::Stretch(10, 12, 10, 8));
        game::screenkit::Art(image, game::toolpanel::StickerArt(names[i])).SetPreserveAspect(true);
        panel.UprightWhenMirrored.emplace_back(&image);  // as it is stuck
        game::screenkit::Bind(press, panel, &CommonMode::OnButtonClicked);
    }
    row.SetActive(false);
    panel.StickerModeObj = &row;
    return row;
}

struct Tool {
    const char* name;
    const char* icon;
    const char* brush;
    const char* particle;  // touch particle of the blank-sheet mode; none for most tools
};

GameObject& BuildFillColorsMode(engine::Transform* parent) {
    GameObject& root = GameObject::CreateUI("Fill Colors_Mode", parent);
    engine::Place(root, Placement::Stretch());
    root.AddComponent<engine::AudioSource>();
    auto& panel = root.AddComponent<CommonMode>();
    panel.brush = LoadBrush("Pattern");
    panel.EraserBrush = LoadBrush("Eraser Tool");
    panel.BrushWithoutRegion = LoadBrush("Free Brush");
    panel.StampBrush = LoadBrush("Stamp");
    panel.BucketBrush = LoadBrush("Bucket");
    panel.InkBrush = LoadBrush("Ink");
    panel.ButtonTapSound = TapSound();

    // Templates the panel copies, parked out of sight.
    GameObject& parked = Ui(root, "Templates", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    parked.SetActive(false);
    panel.ParticleModeSelect = &CopyableArt(parked, "ParticleModeSelect", PanelPiece("Sparkle"), {100, 100});
    panel.Stickerparticle = &CopyableArt(parked, "Stickerparticle", PanelPiece("Shine"), {120, 120});
    panel.EraserParticle = &CopyableArt(parked, "EraserParticle", PanelPiece("Shine"), {110, 110});
    GameObject& crayonParticle = TouchParticle(parked, "crayon_colour", PanelPiece("crayon_colour"), false);
    GameObject& waterParticle = TouchParticle(parked, "water_colour_drops", PanelPiece("water_colour_drops"), true);
    GameObject& glitterParticle = TouchParticle(parked, "glitter_sparkles", PanelPiece("glitter_sheet"), true);

    GameObject& content =
        Ui(root, "Content", {1, 0.5f}, {1 - 88 / kPanelWidth, 0.5f}, {kOffScreenX, 0}, {kPanelWidth, kPanelHeight});
    FlatMiddle(content, game::screenkit::Art(content, PanelPiece("Body"), {40, 40, 40, 40}, true), {40, 40, 40, 40});
    panel.Content = &content;

    // The containers follow the flat middle among Content's children: the arrow's place follows a container's
    // index.
    const Tool kTools[] = {
        {tools::kCrayon, "ToolCrayon", "Crayon", "crayon"},   {tools::kGlitter, "ToolGlitter", "Glitter", "glitter"},
        {tools::kWater, "ToolWater", "Paint", "water"},       {tools::kPattern, "ToolPattern", "Pattern", nullptr},
        {tools::kSticker, "ToolSticker", "Sticker", nullptr},
    };
    GameObject& crayons = ToolContainer(content, tools::kCrayon);
    panel.CurrentSelectedMode =
        &Row(crayons, tools::kCrayon, game::toolpanel::CrayonRow(), kColourStep, {150, 60}, panel, true);
    Row(ToolContainer(content, tools::kGlitter), tools::kGlitter, game::toolpanel::GlitterRow(), kColourStep, {150, 60},
        panel, false)
        .transform()
        .parent()
        ->parent()
        ->gameObject()
        .SetActive(false);
    Row(ToolContainer(content, tools::kWater), tools::kWater, game::toolpanel::WaterRow(), kWaterStep, {150, 60}, panel,
        false)
        .transform()
        .parent()
        ->parent()
        ->gameObject()
        .SetActive(false);
    Row(ToolContainer(content, tools::kPattern), tools::kPattern, game::toolpanel::PatternRow(), kPatternStep,
        {150, 140}, panel, false)
        .transform()
        .parent()
        ->parent()
        ->gameObject()
        .SetActive(false);
    GameObject& stickers = Stickers(content, panel);

    // The tool column: child 0 is the highlight until the first switch moves it into a tool; child 1 is the tool
    // of the first row.
    GameObject& column = Ui(content, "Top_ColorBox", {0, 0.5f}, {0.5f, 0.5f}, {66, 0}, {104, 440});
    game::screenkit::Art(column, PanelPiece("ToolColumn"), {40, 40, 40, 40});
    GameObject& highlight = Ui(column, "Selected_Bg", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 160}, {96, 96});
    game::screenkit::Art(highlight, PanelPiece("Highlight"));
    panel.Selected_Bg = &highlight;
    panel.Top_ColorBox = &column;
    GameObject* buttons[5] = {};
    for (int i = 0; i < 5; ++i) {
        const Tool& tool = kTools[i];
        GameObject& button = Ui(column, tool.name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 160.0f - 80 * i}, {78, 78});
        auto& press = PressableArt(button, PanelPiece(tool.icon));
        auto& data = button.AddComponent<ChangeBrushOnClick>();
        data.Brush = LoadBrush(tool.brush);
        if (tool.particle)
            data.Particle = std::string(tool.particle) == "crayon"    ? &crayonParticle
                            : std::string(tool.particle) == "glitter" ? &glitterParticle
                                                                      : &waterParticle;
        game::screenkit::Bind(press, panel, &CommonMode::OnModeButtonClicked);
        buttons[i] = &button;
    }
    panel.ColorBox_BtnCrayon = buttons[0];
    panel.ColorBox_BtnGlitter = buttons[1];
    panel.ColorBox_BtnWater = buttons[2];
    panel.ColorBox_BtnPattern = buttons[3];
    panel.ColorBox_BtnSticker = buttons[4];
    panel.ModePreviousButton = buttons[0];

    // The arrow's rail: the arrow stands at (1, 320 - 80 i) for container i (1 to 5), beside its tool.
    GameObject& rail = Ui(content, "ArrowRail", {0, 0.5f}, {0.5f, 0.5f}, {116, -80}, {0, 0});
    GameObject& arrow = Ui(rail, "Arrow", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 240}, {26, 32});
    game::screenkit::Art(arrow, PanelPiece("Arrow"));
    panel.Arrow = &arrow;

    BrushSizes(content, panel);
    StickerSizes(stickers, panel);
    return root;
}

GameObject& BuildGlowMode(engine::Transform* parent) {
    GameObject& root = GameObject::CreateUI("GlowMode_Mode", parent);
    engine::Place(root, Placement::Stretch());
    root.AddComponent<engine::AudioSource>();
    auto& panel = root.AddComponent<CommonMode>();
    panel.brush = LoadBrush("Glow");
    panel.BrushWithoutRegion = panel.brush;
    panel.EraserBrush = LoadBrush("Eraser Tool");
    panel.ButtonTapSound = TapSound();
    if (panel.brush && !panel.brush->materials.empty())
        panel.Mat = panel.brush->materials.begin()->second;
    panel.Green = Rendered(game::toolpanel::GlowTexturePath("green"), 128, 128);

    GameObject& parked = Ui(root, "Templates", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    parked.SetActive(false);
    GameObject& glow = TouchParticle(parked, "GlowmodeParticle", PanelPiece("glow_sheet"), true);
    panel.GlowmodeParticle = &glow;
    panel.EraserParticle = &CopyableArt(parked, "EraserParticle", PanelPiece("Shine"), {110, 110});

    const auto& colours = game::toolpanel::GlowColours();
    GameObject& content = Ui(root, "Content", {1, 0.5f}, {1, 0.5f}, {kOffScreenX, 0}, {250, 600});
    FlatMiddle(content, game::screenkit::Art(content, PanelPiece("Body"), {40, 40, 40, 40}, true), {40, 40, 40, 40});
    panel.Content = &content;
    GameObject& list = engine::AddUIObject(content, "Content", Placement::Stretch(20, 20, 20, 20));
    for (size_t i = 0; i < colours.size(); ++i) {
        const float x = i % 2 == 0 ? -52 : 52, y = 224 - 112.0f * (i / 2);
        GameObject& button = Ui(list, colours[i], {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {96, 96});
        GameObject& selected = engine::AddUIObject(button, "selected_obj", Placement::Stretch(-8, -8, -8, -8));
        game::screenkit::Art(selected, PanelPiece("Highlight"));
        selected.SetActive(false);
        auto& press = PressableArt(button, game::toolpanel::SwatchArt("Glow", colours[i]));
        auto& data = button.AddComponent<ChangeColorOnClick>();
        data.color = {1, 1, 1, 1};
        data.texture = Rendered(game::toolpanel::GlowTexturePath(colours[i]), 128, 128);
        game::screenkit::Bind(press, panel, &CommonMode::OnButtonClicked);
    }
    GameObject& ring = Ui(list.transform().childCount() ? list.transform().GetChild(0)->gameObject() : list, "Arrow",
                          {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {112, 112});
    game::screenkit::Art(ring, PanelPiece("Ring"));
    panel.Arrow = &ring;
    return root;
}

const engine::TemplateRegistrar fillColors(game::toolpanel::kFillColorsTemplate, &BuildFillColorsMode);
const engine::TemplateRegistrar glowMode(game::toolpanel::kGlowTemplate, &BuildGlowMode);

}  // namespace
