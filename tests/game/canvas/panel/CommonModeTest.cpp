// The tool panel as a child uses it: which brush each tool gives in each mode, the row switch and its arrow, the
// colour presses and their textures and particles, sizes, the eraser and undo, stickers, and leaving the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ArtService.h"
#include "engine/ui/Image.h"
#include "game/canvas/panel/ChangeBrushOnClick.h"
#include "game/canvas/panel/ChangeColorOnClick.h"
#include "game/canvas/panel/ColorNames.h"
#include "tests/game/canvas/panel/ToolPanelRun.h"

namespace {

using paneltest::PanelRun;
namespace tools = game::toolnames;

// An exact match is needed for both lookups. A miss is no error: the colour falls back to white
// and the frame to 0.99, as the "aqua" row shows against "Aqua" with its frame of 0.9.
TEST(ColorNames, TableLooksUpExactNames) {
    struct Case {
        const char* name;
        engine::Color colour;
        float frame;
    };
    // Colour and frame are looked up apart, so one can miss while the other hits: "Deep_Peach2"
    // gets the fallback white but its own frame 41.1. "White" is white as well, so its frame 11.9
    // is what tells a hit from a miss.
    const Case cases[] = {
        {"Aqua", {0x79 / 255.0f, 0xE5 / 255.0f, 0xCB / 255.0f, 1}, 0.9f},
        {"Gray", {0x80 / 255.0f, 0x80 / 255.0f, 0x80 / 255.0f, 1}, 11.9f},
        {"White", {1, 1, 1, 1}, 11.9f},  // the same frame as "Gray"
        {"Apricot_orange", {0xFE / 255.0f, 0xA4 / 255.0f, 0x4A / 255.0f, 1}, 25.1f},
        {"Deep_Peach2", {1, 1, 1, 1}, 41.1f},  // a frame but no colour
        {"Wisteria", {0xB3 / 255.0f, 0x78 / 255.0f, 0xB8 / 255.0f, 1}, 51.1f},
        {"aqua", {1, 1, 1, 1}, 0.99f},  // case counts
        {"", {1, 1, 1, 1}, 0.99f},
    };
    for (const Case& c : cases) {
        const engine::Color got = game::colornames::CheckColorCode(c.name);
        // The channels are bytes divided by 255, so neighbouring values lie about 0.0039 apart. A
        // tolerance of 1e-6 absorbs float rounding and still catches a byte that is off by one.
        EXPECT_NEAR(got.r, c.colour.r, 1e-6) << c.name;
        EXPECT_NEAR(got.g, c.colour.g, 1e-6) << c.name;
        EXPECT_NEAR(got.b, c.colour.b, 1e-6) << c.name;
        EXPECT_FLOAT_EQ(game::colornames::CheckColorValue1(c.name), c.frame) << c.name;
    }
}

// One row of the table: the mode and the outside flag build the panel, the tool is pressed, and
// the brush is the name expected in the settings afterwards. The flag matters within one mode, so
// it is part of the row.
struct ToolCase {
    const char* mode;
    int allowOutside;
    const char* tool;
    const char* brush;
};

class ToolSwitch : public testing::TestWithParam<ToolCase> {};

TEST_P(ToolSwitch, GivesTheTableBrush) {
    const ToolCase& c = GetParam();
    PanelRun run(c.mode, c.allowOutside);
    ASSERT_NE(run.panel, nullptr);
    // Pressing the tool that is already chosen does not pick a brush again, so a crayon row would
    // pass or fail on the start-up state alone. Going by way of glitter makes the second switch a
    // real one. The std::string makes this compare characters, not pointers.
    if (std::string(c.tool) == tools::kCrayon)
        run.Switch(tools::kGlitter);  // the panel starts on crayons; come back to them
    run.Switch(c.tool);
    EXPECT_EQ(run.brushName(), c.brush);
    EXPECT_EQ(run.settings().SelectedMode, c.tool);
}

// With the flag at 1, crayons and patterns in FillColors share "Free Brush" while water gets
// "Paint". These are the brushes of a tool switch; a colour press afterwards may choose another,
// as water in FillColors does with "Ink".
INSTANTIATE_TEST_SUITE_P(Modes, ToolSwitch,
                         testing::Values(ToolCase{"TapToFill", 0, tools::kWater, "Bucket"},
                                         ToolCase{"TapToFill", 0, tools::kCrayon, "Crayon"},
                                         ToolCase{"FillColors", 0, tools::kGlitter, "Glitter"},
                                         ToolCase{"FillColors", 1, tools::kCrayon, "Free Brush"},
                                         ToolCase{"FillColors", 1, tools::kPattern, "Free Brush"},
                                         ToolCase{"FillColors", 1, tools::kWater, "Paint"},
                                         ToolCase{"BlankSheet", 1, tools::kGlitter, "Glitter"}),
                         [](const testing::TestParamInfo<ToolCase>& param) {
                             // gtest needs unique names made of letters, digits and underscores.
                             // Mode, flag and tool together differ in every row; mode and tool
                             // alone would too today, but a row that repeats them with the other
                             // flag would clash without the number.
                             return std::string(param.param.mode) + "_" + std::to_string(param.param.allowOutside) +
                                    "_" + param.param.tool;
                         });

TEST(ToolPanel, SwitchPlacesArrowAndKeepsRowOnSecondPress) {
    PanelRun run("FillColors");
    run.Switch(tools::kGlitter);
    // The arrow height checked next belongs to the row at sibling index 2, so the test stops here
    // if the rows have been reordered, instead of reporting a misleading arrow position.
    ASSERT_EQ(run.Find("Content/" + std::string(tools::kGlitter)).transform().GetSiblingIndex(), 2);
    EXPECT_FLOAT_EQ(run.panel->Arrow->transform().localPosition().y, 160);  // container 2
    run.Switch(tools::kWater);
    EXPECT_EQ(run.panel->CurrentSelectedMode->name(), tools::kWater);
    // The highlight is moved by giving it a new parent, so it follows the pressed button and there
    // is one highlight to look after.
    EXPECT_EQ(run.panel->Selected_Bg->transform().parent(), &run.Tool(tools::kWater).transform());
    EXPECT_TRUE(run.panel->BrushSizeContent->activeSelf());

    // Choose another colour, hide the sizes; the same tool again only brings the sizes back.
    run.Press(run.Swatch(tools::kWater, "Red"));
    run.panel->BrushSizeContent->SetActive(false);
    // The brush itself is kept, not its name: a press that swapped in another brush of the same
    // kind would still fail the comparison below.
    const auto brushBefore = run.settings().Brush;
    const engine::Color paintBefore = run.settings().Color.Color();
    run.Switch(tools::kWater);
    EXPECT_EQ(run.settings().Brush, brushBefore);
    EXPECT_FLOAT_EQ(run.settings().Color.Color().r, paintBefore.r);
    EXPECT_EQ(run.panel->CurrentSelectedMode->name(), tools::kWater);
    EXPECT_TRUE(run.panel->BrushSizeContent->activeSelf());
}

TEST(ToolPanel, OnlyTheChosenToolSparklesAndStandsLifted) {
    PanelRun run("FillColors");
    // Glitter comes first and last, so a tool that was chosen, left and chosen again is covered,
    // including whether its sparkle and lift return. The sticker tool is in the second list but
    // not in the walk, so it is checked as an unchosen button throughout.
    const char* walk[] = {tools::kGlitter, tools::kWater, tools::kCrayon, tools::kPattern, tools::kGlitter};
    const char* all[] = {tools::kCrayon, tools::kGlitter, tools::kWater, tools::kPattern, tools::kSticker};
    for (const char* chosen : walk) {
        run.Switch(chosen);
        for (const char* tool : all) {
            engine::Transform& button = run.Tool(tool).transform();
            engine::Transform* sparkle = button.Find("ParticleModeSelect");
            const bool isChosen = std::string(tool) == chosen;
            // A button may have no sparkle child at all, and that counts as not sparkling. The
            // null test must come first, because the child is dereferenced right after it.
            EXPECT_EQ(sparkle && sparkle->gameObject().activeSelf(), isChosen) << chosen << " chosen, " << tool;
            EXPECT_NEAR(button.localScale().x, isChosen ? 1.2f : 1.0f, 1e-3) << chosen << " chosen, " << tool;
        }
    }
}

TEST(ToolPanel, TapModeNeverShowsBrushSizes) {
    PanelRun run("TapToFill");
    run.Switch(tools::kGlitter);
    EXPECT_FALSE(run.panel->BrushSizeContent->activeSelf());
}

TEST(ToolPanel, PanelMadeWhileCanvasExistsSlidesInAfterThreeSeconds) {
    PanelRun run("FillColors");
    // The run's own panel is switched off first, so the second one is the active panel while the
    // canvas is already there.
    run.panel->gameObject().SetActive(false);
    engine::GameObject* second = engine::TemplateRegistry::Instantiate(game::toolpanel::kFillColorsTemplate,
                                                                       &run.controller->GamePlayCanvas->transform());
    auto* panel = second->GetComponent<CommonMode>();
    // The canvas is not looked up at creation. Code that runs in the first three seconds of such a
    // panel has to cope with a null Canvas.
    EXPECT_EQ(panel->Canvas.get(), nullptr);
    // 3.1 seconds is just past the delay: the canvas is found but the content still stands at 400.
    // Another 0.6, 3.7 in all, is enough for the slide to end at -100.
    run.runtime->RunFor(3.1);
    EXPECT_EQ(panel->Canvas.get(), run.canvas);
    EXPECT_FLOAT_EQ(panel->Content->rectTransform()->anchoredPosition().x, 400);  // still waiting
    run.runtime->RunFor(0.6);
    EXPECT_FLOAT_EQ(panel->Content->rectTransform()->anchoredPosition().x, -100);
}

TEST(ToolPanel, CrayonPressLoadsItsTextureWithWhitePaint) {
    PanelRun run("FillColors");
    run.Press(run.Swatch(tools::kCrayon, "Green_Thumb"));
    // The same path and size are asked of the art service as the panel is expected to use. The
    // check below compares the textures themselves, so it relies on the service giving the same
    // one for a repeated request; another size here would break it.
    auto expected =
        run.runtime->Service<engine::ArtService>().Render("Texture/Pattern/CrayonColorMode/Green_Thumb-pet", 144, 144);
    ASSERT_TRUE(expected.ok());
    EXPECT_EQ(run.settings().Texture, *expected);
    EXPECT_FLOAT_EQ(run.settings().Color.Color().g, 1);
    EXPECT_FLOAT_EQ(run.settings().Color.Color().r, 1);
}

TEST(ToolPanel, MissingTexturePaintsWhiteWithoutTexture) {
    PanelRun run("FillColors");
    run.Press(run.Swatch(tools::kCrayon, "Red"));
    // A texture must be there first. Otherwise the null after the failed load could mean that none
    // was ever set, and not that the old one was dropped.
    ASSERT_NE(run.settings().Texture, nullptr);
    run.panel->LoadPatternFromResources("NoSuchCrayon");
    EXPECT_EQ(run.settings().Texture, nullptr);
    EXPECT_FLOAT_EQ(run.settings().Color.Color().b, 1);
}

TEST(ToolPanel, RowShorterThanItsDefaultKeepsThePaint) {
    PanelRun run("FillColors");
    run.Press(run.Swatch(tools::kCrayon, "Red"));
    const auto texture = run.settings().Texture;
    engine::GameObject& row = *run.panel->CurrentSelectedMode;
    // Ten children leave indexes 0 to 9, so a default of 17 lies outside the row. The removal has
    // to be immediate, because the loop ends only when childCount falls; a delayed one would keep
    // it running.
    while (row.transform().childCount() > 10)
        engine::DestroyImmediate(&row.transform().GetChild(row.transform().childCount() - 1)->gameObject());
    run.panel->SetPatternDefaultColor(17);  // logged and skipped
    EXPECT_EQ(run.settings().Texture, texture);
}

TEST(ToolPanel, WaterColourBrushFollowsTheMode) {
    for (const auto& [mode, brush] : {std::pair{"TapToFill", "Bucket"}, std::pair{"FillColors", "Ink"}}) {
        PanelRun run(mode);
        run.Switch(tools::kWater);
        engine::GameObject& red = run.Swatch(tools::kWater, "Red");
        run.Press(red);
        EXPECT_EQ(run.brushName(), brush) << mode;
        EXPECT_EQ(run.settings().Texture, nullptr) << mode;
        // Water carries its colour in the paint and has no texture, the reverse of a crayon, which
        // paints white through a texture. Red has a green channel of 2, so white paint, with a
        // green of 1, would be caught here.
        EXPECT_NEAR(run.settings().Color.Color().g, 2 / 255.0f, 1e-6) << mode;
    }
}

TEST(ToolPanel, PressWithoutHolderKeepsPreviousColour) {
    PanelRun run("FillColors");
    run.Switch(tools::kWater);
    run.Press(run.Swatch(tools::kWater, "Red"));
    // This button gets no colour component, so the press has no colour to read. It sits in the row
    // like a swatch but must leave the paint alone.
    engine::GameObject& bare = engine::GameObject::CreateUI("Bare", &run.panel->CurrentSelectedMode->transform());
    run.Press(bare);
    // Red's first channel is 0xF4, or 244 / 255, about 0.957. A fall back to white would give 1,
    // far outside the tolerance.
    EXPECT_NEAR(run.settings().Color.Color().r, 0xF4 / 255.0f, 1e-6);
}

TEST(ToolPanel, FirstCrayonWalksTheRowBackwards) {
    PanelRun run("FillColors");
    engine::GameObject& row = *run.panel->CurrentSelectedMode;
    // The moving part is the first child of the row's button, not the button itself, so the
    // positions are read one level further down.
    auto body = [&](int i) { return row.transform().GetChild(i)->GetChild(0)->asRect()->anchoredPosition(); };
    run.Press(*&row.transform().GetChild(17)->gameObject(), 1.0);
    EXPECT_FLOAT_EQ(body(5).y, 80);  // earlier crayons lifted
    EXPECT_FLOAT_EQ(body(17).x, -21);
    InputController::Instance()->EnableInput();
    // The handler is called directly so that the test can count the frames itself.
    run.panel->OnButtonClicked(&row.transform().GetChild(0)->gameObject());
    // The first frame only waits, so twelve frames reach eleven buttons. Counted down from index
    // 17 that ends at 7, which leaves index 3 still lifted at 80.
    run.runtime->RunFrames(12);      // a frame, then one button a frame from the end of the row
    EXPECT_NE(body(17).x, -21.0f);   // the pulled crayon is already on its way back
    EXPECT_FLOAT_EQ(body(3).y, 80);  // the front of the row has not started yet
    run.runtime->RunFor(1.5);
    EXPECT_FLOAT_EQ(body(3).y, 0);
    EXPECT_EQ(run.panel->PreIndex, 0);
}

TEST(ToolPanel, BrushSizeSetsBrushAndScalesParticles) {
    PanelRun run("BlankSheet");
    run.Switch(tools::kWater);   // makes the water drops beside the canvas
    run.Switch(tools::kCrayon);  // and the crayon crumbs
    // The particle objects are siblings of the canvas, not its children. Both tools must have been
    // switched to before the lookups below, which dereference what they find.
    engine::Transform* home = run.canvas->gameObject().transform().parent();
    auto* crumbs = home->Find("crayon_colour")->gameObject().GetComponent<engine::ParticleSystem>();
    auto* drops = home->Find("water_colour_drops")->gameObject().GetComponent<engine::ParticleSystem>();
    // The order matters: 90 widens the shapes to 1.4, and 70 straight after it proves that the
    // scale goes back to 1.0. 30 shows that smaller sizes do not shrink it further.
    for (const auto& [size, scale] : {std::pair{90, 1.4f}, std::pair{70, 1.0f}, std::pair{30, 1.0f}}) {
        InputController::Instance()->EnableInput();
        // The size is taken from the button's name, so the object called "90" means a brush of 90.
        run.panel->OnBrushSizeButtonUpdateClicked(&run.Find("Content/BrushSizeContent/Sizes/" + std::to_string(size)));
        EXPECT_FLOAT_EQ(run.settings().Brush->BaseSize.x, size);
        EXPECT_FLOAT_EQ(GameUIController::BrushSize, size);
        EXPECT_FLOAT_EQ(crumbs->shape.scale.x, scale) << size;
        EXPECT_FLOAT_EQ(drops->shape.scale.y, scale) << size;
        // The brushes a colour or tool press may choose next carry it too: their first dab is not stale.
        for (const auto& b : {run.panel->brush, run.panel->InkBrush, run.panel->BrushWithoutRegion,
                              run.Tool(tools::kGlitter).GetComponent<ChangeBrushOnClick>()->Brush})
            EXPECT_FLOAT_EQ(b->BaseSize.x, size) << size;
        run.runtime->RunFor(1);
    }
    EXPECT_TRUE(GameUIController::BrushSizeReset);
}

TEST(ToolPanel, GatedSizePressNeedsTheHelp) {
    PanelRun run("FillColors");
    engine::GameObject& ninety = run.Find("Content/BrushSizeContent/Sizes/90");
    InputController::Instance()->DisableInput();
    run.panel->OnBrushSizeButtonUpdateClicked(&ninety);
    // With the gate shut and the help not done the press is ignored, and the size stays at its
    // starting 50.
    EXPECT_FLOAT_EQ(GameUIController::BrushSize, 50);
    // A finished help lets the press through although the gate is still shut; nothing has reopened
    // it between the two calls.
    run.settings().IsHelpDone = true;
    run.panel->OnBrushSizeButtonUpdateClicked(&ninety);
    EXPECT_FLOAT_EQ(GameUIController::BrushSize, 90);

    // A size named by no whole number is skipped.
    engine::GameObject& odd = engine::GameObject::CreateUI("big", &ninety.transform());
    // The gate no longer stands in the way here, since the help is done, so it is the name that
    // makes this press do nothing.
    run.panel->OnBrushSizeButtonUpdateClicked(&odd);
    EXPECT_FLOAT_EQ(GameUIController::BrushSize, 90);
    // The gate is reached through a shared instance, so it is opened again before the test ends.
    InputController::Instance()->EnableInput();
}

// The close panel's eraser button as the gameplay screen gives it: with its eraser sizes.
engine::GameObject& EraserButton(PanelRun& run) {
    engine::GameObject& button =
        engine::GameObject::CreateUI("Eraserbutton", &run.controller->GamePlayCanvas->transform());
    engine::GameObject::CreateUI("Content", &button.transform());
    // The panel reaches the button through this field, so it must be set before the eraser is
    // pressed. The test's run is what keeps the two together.
    run.panel->Eraserbutton = &button;
    return button;
}

TEST(ToolPanel, EraserBrushFollowsTheModeAndAColourPressEndsIt) {
    for (const auto& [mode, brush] : {std::pair{"TapToFill", "Bucket"}, std::pair{"FillColors", "Eraser Tool"},
                                      std::pair{"BlankSheet", "Eraser Tool"}}) {
        PanelRun run(mode);
        engine::GameObject& eraser = EraserButton(run);
        // False chooses the eraser for the mode along with the size; true, used in the next test,
        // changes the size and leaves the brush.
        run.panel->OnEraserButtonPressed(false, 55);
        EXPECT_EQ(run.brushName(), brush) << mode;
        EXPECT_TRUE(run.panel->IsEraserButtonActive());
        ASSERT_NE(eraser.transform().Find("Sticker_Shine"), nullptr);
        EXPECT_TRUE(eraser.transform().Find("Sticker_Shine")->gameObject().activeSelf());
        run.Press(run.Swatch(tools::kCrayon, "Red"));
        EXPECT_FALSE(run.panel->IsEraserButtonActive()) << mode;
        // Ending the eraser hides the shine and does not remove it, so the child is still found
        // here and merely inactive.
        EXPECT_FALSE(eraser.transform().Find("Sticker_Shine")->gameObject().activeSelf());
        EXPECT_FALSE(eraser.transform().Find("Content")->gameObject().activeSelf());
    }
}

TEST(ToolPanel, EraserSizeChangesOnlyTheBrushSize) {
    PanelRun run("FillColors");
    run.Press(run.Swatch(tools::kCrayon, "Red"));
    const auto before = run.settings().Brush;
    ASSERT_NE(before, nullptr);
    run.panel->OnEraserButtonPressed(true, 40);
    EXPECT_EQ(run.settings().Brush, before);
    // Read through the pointer saved before the press: the size is changed in place on the brush
    // in use, so whoever holds that brush sees 40 as well.
    EXPECT_FLOAT_EQ(before->BaseSize.x, 40);
}

TEST(ToolPanel, UndoWhileErasingBringsTheRowBrushBack) {
    struct Case {
        const char* mode;
        const char* tool;
        const char* swatch;
        const char* brush;
    };
    // The glitter row expects "Pattern", not the "Glitter" of a tool switch: undo has to return to
    // the brush that goes with the chosen colour, not to the tool's first one.
    for (const Case& c :
         {Case{"TapToFill", tools::kWater, "Red", "Bucket"}, Case{"FillColors", tools::kWater, "Red", "Ink"},
          Case{"FillColors", tools::kGlitter, "Gold", "Pattern"}}) {
        PanelRun run(c.mode);
        EraserButton(run);
        run.Switch(c.tool);
        run.Press(run.Swatch(c.tool, c.swatch));
        // Texture and paint are saved after the colour press and before the eraser, so they
        // describe the state that undo must restore.
        const auto texture = run.settings().Texture;
        const engine::Color paint = run.settings().Color.Color();
        run.panel->OnEraserButtonPressed(false, 55);
        run.panel->OnUndoButtonPressed();
        EXPECT_FALSE(run.panel->IsEraserButtonActive());
        EXPECT_EQ(run.brushName(), c.brush) << c.mode << " " << c.tool;
        EXPECT_EQ(run.settings().Texture, texture);
        EXPECT_FLOAT_EQ(run.settings().Color.Color().g, paint.g);
    }
}

TEST(ToolPanel, StickerToolAnchorsSizesAt101AndStampsTheFirstSticker) {
    PanelRun run("FillColors");
    run.Switch(tools::kSticker);
    EXPECT_EQ(run.brushName(), "Sticker");  // the tool's own brush until a sticker is pressed
    // Two stickers are involved: the art of "100" becomes the texture, while the size list and the
    // shine are attached to the button "101".
    auto first = run.runtime->Service<engine::ArtService>().Render(game::toolpanel::StickerArt("100"), 256, 256);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(run.settings().Texture, *first);
    EXPECT_EQ(run.panel->StickerSizeContent->transform().parent(), &run.Sticker("101").transform());
    EXPECT_TRUE(run.panel->StickerSizeContent->activeSelf());
    // The margin stays 0 while the tool's own brush is in use and becomes 1000 once a sticker is
    // pressed and the brush is "Stamp".
    EXPECT_EQ(run.canvas->InputTresholdMargin, 0);
    EXPECT_NE(run.Sticker("101").transform().Find("Image/Sticker_Shine"), nullptr);

    engine::GameObject& sizes = *run.panel->StickerSizeContent;
    InputController::Instance()->EnableInput();
    run.panel->OnStickerSizeButtonUpdateClicked(&sizes.transform().Find("Sizes/85")->gameObject());
    EXPECT_FLOAT_EQ(run.canvas->StickerSize, 85);
    const auto marker = run.panel->StickerSizePoint->rectTransform()->sizeDelta();
    EXPECT_FLOAT_EQ(marker.x, 91);
    EXPECT_FLOAT_EQ(marker.y, 101);
    run.runtime->RunFor(1);

    run.Press(run.Sticker("104"));
    EXPECT_EQ(run.brushName(), "Stamp");
    EXPECT_EQ(run.canvas->InputTresholdMargin, 1000);
    EXPECT_NE(run.Sticker("104").transform().Find("Image/Sticker_Shine"), nullptr);
}

TEST(ToolPanel, ChosenStickerPressedAgainStaysStill) {
    PanelRun run("FillColors");
    run.Switch(tools::kSticker);
    run.Press(run.Sticker("103"));
    engine::Transform& image = *run.Sticker("103").transform().Find("Image");
    run.runtime->RunFor(0.25);
    // The pulse must be seen running first, or the scale of 1 after the second press would prove
    // nothing.
    EXPECT_GT(image.localScale().x, 1.01f);  // pulsing
    run.Press(run.Sticker("103"), 0.25);
    // The second press stops the pulse and puts the scale back to exactly 1, but the sticker stays
    // chosen, so its shine remains.
    EXPECT_FLOAT_EQ(image.localScale().x, 1);
    EXPECT_NE(image.Find("Sticker_Shine"), nullptr);
}

TEST(GlowPanel, FirstPressOnlyMakesTheParticleAndLeavingPutsGreenBack) {
    PanelRun run("GlowMode");
    ASSERT_NE(run.panel, nullptr);
    ASSERT_NE(run.panel->Mat, nullptr);
    engine::Transform* home = run.canvas->gameObject().transform().parent();
    // The start made the glow particle already; take it away to see a press without one.
    run.canvas->SelectedParticle->SetActive(false);
    run.canvas->SelectedParticle = nullptr;
    engine::GameObject& pink = run.Find("Content/Content/pink");
    engine::GameObject& blue = run.Find("Content/Content/blue");
    run.Press(pink);
    ASSERT_NE(run.canvas->SelectedParticle.get(), nullptr);
    auto* system = run.canvas->SelectedParticle->GetComponent<engine::ParticleSystem>();
    // Read after the press that made the particle, as the mark to compare with: this first press
    // is expected to leave the particle's frame as it was created.
    const float untouched = system->textureSheetAnimation.frameOverTime.Evaluate(0.5f);
    run.Press(blue);
    EXPECT_NE(system->textureSheetAnimation.frameOverTime.Evaluate(0.5f), untouched);
    // The expected frame is 0.99 * 0.1 / 2.6, about 0.038. The check before it makes sure a new
    // particle does not already have this value.
    EXPECT_FLOAT_EQ(system->textureSheetAnimation.frameOverTime.Evaluate(0.5f), 0.99f * 0.1f / 2.6f);
    EXPECT_EQ(run.panel->Mat->mainTexture(), blue.GetComponent<ChangeColorOnClick>()->texture);
    EXPECT_EQ(run.panel->Arrow->transform().parent(), &blue.transform());
    (void)home;

    // The lists and the scale are given leftovers on purpose, so that finding them empty and back
    // at 1 shows that leaving did the clearing.
    run.canvas->regionDataList.emplace_back(engine::Color32{1, 2, 3, 255}, engine::Color32{255, 255, 255, 255}, 0, "",
                                            "");
    run.canvas->MyjsonFileDataList.resize(2);
    run.settings().Scale = 0.7f;
    // Switching the panel off is what leaving the screen means here; the cleanup has to be
    // finished when this call returns, as no frames are run before the checks.
    run.panel->gameObject().SetActive(false);
    EXPECT_TRUE(run.canvas->regionDataList.empty());
    EXPECT_TRUE(run.canvas->MyjsonFileDataList.empty());
    EXPECT_FLOAT_EQ(run.settings().Scale, 1);
    EXPECT_EQ(run.panel->Mat->mainTexture(), run.panel->Green);
    EXPECT_EQ(run.canvas->SelectedParticle.get(), nullptr);
}

}  // namespace
