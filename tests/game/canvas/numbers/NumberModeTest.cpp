// Colour by numbers on the one painting canvas with its pen panel: the layout's records and labels, the match of a
// tap, the filled and wrong reactions, retiring a pen, the pen column, and the progress document; with shots.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Text.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/canvas/input/ScreenCameraController.h"
#include "game/canvas/numbers/NumberLabels.h"
#include "game/canvas/numbers/NumberLayout.h"
#include "game/canvas/panel/NumberPens.h"
#include "game/canvas/pinselo/PinseloTemplate.h"
#include "game/content/locales/LocaleManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/documents/XMLParser.h"
#include "game/core/input/InputController.h"
#include "support/MainSceneRun.h"
#include "support/ShotCheck.h"
#include "support/TestRuntime.h"

namespace {

using PinseloPro::Vectrine::ImportResult;

const std::filesystem::path kReferences = std::filesystem::path(COLOURING_FIXTURES) / "canvas" / "shots" / "numbers";

class NumberRun : public testsupport::MainSceneRun {
  public:
    explicit NumberRun(const std::string& picture, engine::RuntimeOptions options = {})
        : MainSceneRun(std::move(options)) {
        for (std::string_view key : {game::prefs::kColorByNumberModeHelp, game::prefs::kIsModeHelpFinish,
                                     game::prefs::kIsObjectSizeHelpFinish})
            engine::PlayerPrefs::SetInt(key, 1);
        controller = GameUIController::Instance.get();
        controller->CurrentModeType = "ColorsByNumbers";
        Open(picture);
    }

    // A panel of the mode for `picture`, as a chooser's card opens it; waits for the picture and the pens.
    void Open(const std::string& picture) {
        controller->PictureNameList = {picture};
        controller->SelectedPictureId = 0;
        controller->IsFromSelectPictureScreen = true;
        engine::GameObject* made = engine::TemplateRegistry::Instantiate(game::numberpens::kTemplate,
                                                                         &controller->GamePlayCanvas->transform());
        panel = made ? made->GetComponent<CommonMode>() : nullptr;
        runtime.RunUntil(
            [&] {
                canvas = controller->PinseloCanvas.get();
                return canvas && canvas->SelectedImageName == picture &&
                       (canvas->RegionTexture || canvas->OutlineResult == ImportResult::Failed);
            },
            std::chrono::seconds(120));
        runtime->RunFor(6.0);  // the panel's start sequence, which sets the pens up
    }

    engine::GameObject* Label(int layer) {
        engine::Transform* t = canvas->MyObj->transform().Find(std::to_string(layer));
        return t ? &t->gameObject() : nullptr;
    }
    engine::GameObject* Pen(int k) {
        engine::Transform* t = panel->ContentObj->transform().Find(std::to_string(k));
        return t ? &t->gameObject() : nullptr;
    }
    // A tap on the label of `layer` through the stroke input's number match.
    void Press(int k) {
        InputController::Instance()->EnableInput();
        panel->OnButtonClicked(Pen(k));
        runtime->RunFor(0.5);
    }

    GameUIController* controller = nullptr;
    CanvasController* canvas = nullptr;
    CommonMode* panel = nullptr;
};

std::string PenLabelText(engine::GameObject& pen) {
    engine::Transform* label = pen.transform().Find("Image/Text");
    auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
}

TEST(NumberLayout, NamesBoxesAndRecordedFills) {
    EXPECT_EQ(game::numbers::DisplayNumberOf("3_7.png"), 3);
    EXPECT_EQ(game::numbers::DisplayNumberOf("12.png"), 12);
    EXPECT_EQ(game::numbers::DisplayNumberOf("x_7.png"), std::nullopt);
    const game::numbers::LayoutLayer box{"3_7.png", 100, 200, 141, 260, true};
    EXPECT_EQ(game::numbers::LabelPosition(box), engine::Vector2(-230, 66));  // (241 / 2) truncates to 120
    EXPECT_EQ(game::numbers::SeedPosition(box), engine::Vector2(96, 362));
    EXPECT_EQ(game::numbers::ParseFilledIndexes("-1,4,9,-1,2"), (std::vector<int>{-1, 4, 9, -1, 2}));
    EXPECT_TRUE(game::numbers::ParseFilledIndexes("0").empty());
    EXPECT_EQ(game::numbers::ParseFilledIndexes("4,x,9"), (std::vector<int>{4, 9}));  // logged, skipped
}

TEST(NumberLayout, AreaColoursAreDistinctAndOutsideTheTable) {
    std::set<std::uint32_t> seen;
    for (int b = 0; b < 400; ++b) {
        const engine::Color32 c = game::numbers::AreaColour(b);
        EXPECT_EQ(c.a, 255);
        EXPECT_TRUE(seen.insert((c.r << 16) | (c.g << 8) | c.b).second) << b;
    }
}

TEST(NumberMode, LabelsRecordsAndPens) {
    NumberRun run("31");
    ASSERT_TRUE(run.canvas->RegionTexture) << run.canvas->OutlineFailure;
    // Layer 0 is the background: five areas, labels 1..5, each seed filled with its own colour.
    ASSERT_EQ(run.canvas->MyjsonFileDataList.size(), 5u);
    EXPECT_EQ(run.canvas->PaintRegionCount, 5);
    EXPECT_EQ(run.Label(0), nullptr);
    for (const JsonFileData& record : run.canvas->MyjsonFileDataList) {
        engine::GameObject* label = run.Label(record.SequenceNumber);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(game::numberlabels::NumberShown(*label), record.DisplayNumber);
        EXPECT_FLOAT_EQ(label->transform().localScale().x, 90);
        const auto colour =
            run.canvas->RegionTexture->GetPixel32(static_cast<int>(record.MyPos.x), static_cast<int>(record.MyPos.y));
        EXPECT_EQ(colour, record.MyColor);
    }
    // Pens 1, 7, 3, 6 and 9 stay (display numbers 1..5), the other eight are gone.
    for (int k = 1; k <= 13; ++k) {
        const bool used = k == 1 || k == 7 || k == 3 || k == 6 || k == 9;
        EXPECT_EQ(run.Pen(k) != nullptr, used) << k;
    }
    EXPECT_EQ(run.panel->gridLayoutGroup->cellSize().y, 60);
    EXPECT_EQ(run.panel->ContentObj->transform().GetChild(1)->gameObject().name(), "7");
}

// The canvas stays for the run: the labels of a picture left go with its panel, or they would stand for the next
// picture's areas of the same index and keep them from labels, records and pens.
TEST(NumberMode, TheNextPictureGetsLabelsAndPensOfItsOwn) {
    NumberRun run("Ball 1");
    ASSERT_EQ(run.canvas->MyjsonFileDataList.size(), 3u);
    engine::Destroy(&run.panel->gameObject());
    run.runtime->RunFor(0.1);
    run.Open("33");
    ASSERT_TRUE(run.canvas->RegionTexture) << run.canvas->OutlineFailure;
    std::set<int> numbers;
    for (const JsonFileData& record : run.canvas->MyjsonFileDataList) {
        numbers.insert(record.DisplayNumber);
        engine::GameObject* label = run.Label(record.SequenceNumber);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(game::numberlabels::NumberShown(*label), record.DisplayNumber);
    }
    EXPECT_EQ(run.canvas->MyjsonFileDataList.size(), 7u);
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6}));
    for (int k : {1, 10, 2, 6, 3, 7})
        EXPECT_NE(run.Pen(k), nullptr) << k;
}

TEST(NumberMode, FillWrongRetireAndRecord) {
    NumberRun run("31");
    ASSERT_TRUE(run.canvas->RegionTexture);
    // Pen 7 shows number 2 (the middle balloon, layer 2).
    run.Press(7);
    EXPECT_EQ(run.canvas->SelectedNumber, 2);
    run.canvas->CallNumberAnimation(2, false, false, "0");
    run.runtime->RunFor(1.0);
    EXPECT_EQ(game::numberlabels::Alpha(*run.Label(2)), 0);
    // Its only area is filled: the pen retires and no number is chosen.
    EXPECT_EQ(run.canvas->SelectedNumber, -1);
    run.runtime->RunFor(1.5);
    EXPECT_EQ(run.Pen(7), nullptr);

    // On Next the filled label is recorded and destroyed; the next visit leaves its area unseeded.
    run.canvas->SelectedImageName = "31";
    run.canvas->AddNumberInXml();
    run.runtime->RunFor(0.1);
    EXPECT_EQ(run.Label(2), nullptr);
    run.canvas->CallNumberAnimation(0, true, false, "-1,4");
    auto doc = game::XMLParser::ParseXML("UserNumericModeProgress.xml",
                                         game::XMLParser::FileLocation::PersistantResource, true);
    ASSERT_TRUE(doc);
    pugi::xml_node entry = doc->Root().child("ImageData");
    EXPECT_STREQ(entry.attribute("ImageName").value(), "31");
    EXPECT_STREQ(entry.attribute("DestoryNumber").value(), "-1,4,-1,2");  // newest batch first
    EXPECT_STREQ(entry.attribute("IsimgCompleted").value(), "false");
    run.canvas->DestoryNumObjOnNextClick();
    run.runtime->RunFor(0.1);
    run.canvas->ReadjsonFile("31");
    EXPECT_EQ(run.canvas->DestoryNumberList, (std::vector<int>{-1, 4, -1, 2}));
    EXPECT_EQ(run.canvas->MyjsonFileDataList.size(), 3u);
    // A reset reopens every area.
    run.canvas->CallNumberAnimation(0, false, true, "0");
    run.canvas->DestoryNumObjOnNextClick();
    run.runtime->RunFor(0.1);
    run.canvas->ReadjsonFile("31");
    EXPECT_EQ(run.canvas->MyjsonFileDataList.size(), 5u);
}

// A tap through the stroke input on an area of the chosen number fills the whole area in the paint and fades its
// label; the fill point must reach the paint although no material node dresses it in this mode. The tap lands as
// the finger goes down, its label cleared at once, so a touch the system then cancels keeps the fill.
TEST(NumberMode, TapOnTheChosenNumberFillsItsArea) {
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "lifted");
        NumberRun run("31");
        ASSERT_TRUE(run.canvas->RegionTexture);
        run.Press(1);
        ASSERT_EQ(run.canvas->SelectedNumber, 1);
        const JsonFileData* record = nullptr;
        for (const JsonFileData& r : run.canvas->MyjsonFileDataList)
            if (r.DisplayNumber == 1)
                record = &r;
        ASSERT_NE(record, nullptr);
        auto* input = run.canvas->screenCameraController->GetComponent<ScreenCameraController>();
        ASSERT_NE(input, nullptr);
        const std::shared_ptr<engine::RenderTexture> paint = run.canvas->PaintTexture();
        const engine::PixelBuffer before = paint->pixelData();
        const engine::Vector3 centre = run.canvas->transform().position();
        const engine::Vector2 world{record->MyPos.x + 0.5f - run.canvas->Width / 2 + centre.x,
                                    record->MyPos.y + 0.5f - run.canvas->Height / 2 + centre.y};
        const engine::Vector2 screen = input->Camera->WorldToScreenPoint({world.x, world.y, 0}).xy();
        InputController::Instance()->EnableInput();
        input->BeginLine(*run.canvas->LineConfig->settings, 0, world, screen, true);
        input->EndLine(0, world, cancelled);
        run.runtime->RunFor(1.0);
        // Every pixel of the area changed, and nothing outside it.
        const engine::PixelBuffer& after = paint->pixelData();
        ASSERT_EQ(after.size(), before.size());
        int inside = 0, changedInside = 0, changedOutside = 0;
        const int width = paint->width();
        for (size_t i = 0; i < after.size(); ++i) {
            const bool area = run.canvas->RegionTexture->GetPixel32(static_cast<int>(i) % width,
                                                                    static_cast<int>(i) / width) == record->MyColor;
            const bool changed = after[i] != before[i];
            inside += area;
            changedInside += area && changed;
            changedOutside += !area && changed;
        }
        EXPECT_GT(inside, 1000);
        EXPECT_EQ(changedInside, inside);
        EXPECT_EQ(changedOutside, 0);
        EXPECT_EQ(game::numberlabels::Alpha(*run.Label(record->SequenceNumber)), 0);
    }
}

TEST(NumberMode, WrongNumberOnlyHintsOnAnUntouchedArea) {
    NumberRun run("31");
    ASSERT_TRUE(run.canvas->RegionTexture);
    run.Press(1);
    engine::GameObject* pen7 = run.Pen(7);
    ASSERT_NE(pen7, nullptr);
    InputController::Instance()->EnableInput();
    run.canvas->ActiveErasedNumber(2, 2, true);
    EXPECT_NE(pen7->GetComponent<engine::Animator>(), nullptr);
    // A filled label (alpha 0) gets no pen hint.
    game::numberlabels::FadeTo(*run.Label(3), 0, 0.01f, 0);
    run.runtime->RunFor(0.6);
    InputController::Instance()->EnableInput();
    engine::GameObject* pen3 = run.Pen(3);
    run.canvas->ActiveErasedNumber(3, 3, true);
    EXPECT_EQ(pen3->GetComponent<engine::Animator>(), nullptr);
}

struct ShotCase {
    const char* name;
    const char* code;
    const char* language;
    int width, height;
};

class NumberShots : public testing::TestWithParam<ShotCase> {};

TEST_P(NumberShots, LookFinished) {
    const ShotCase& c = GetParam();
    engine::RuntimeOptions options;
    options.device.language = c.language;
    NumberRun run("33", options);
    run.runtime->Service<engine::FrameCompositor>().SetScreenSize(c.width, c.height);
    ASSERT_TRUE(run.ChangeLanguage(c.code)) << "the table never arrived";
    if (engine::GameObject* menu = engine::GameObject::Find("MainScreen"))
        menu->SetActive(false);
    run.Press(1);
    engine::Random::SeedAll(5);
    run.runtime->RunFor(1.0);
    testsupport::CheckShot(*run.runtime, testsupport::FreshFolder(".shots"), kReferences, c.name);
}

const ShotCase kShots[] = {
    {"Numbers-EN", "EN", "English", 1280, 800},
    {"Numbers-AR", "AR", "Arabic", 1280, 800},
    {"Numbers-EN-wide", "EN", "English", 2400, 1080},
    {"Numbers-AR-wide", "AR", "Arabic", 2400, 1080},
};

INSTANTIATE_TEST_SUITE_P(Numbers, NumberShots, testing::ValuesIn(kShots),
                         [](const testing::TestParamInfo<ShotCase>& shot) {
                             std::string name = shot.param.name;
                             for (char& ch : name)
                                 if (ch == '-')
                                     ch = '_';
                             return name;
                         });

}  // namespace

// Every built-in number picture: each area's seed lies in an area of its own, so every record fills.
TEST(NumberPictures, EverySeedFillsAnAreaOfItsOwn) {
    testsupport::TestRuntime runtime;
    auto* controller = &engine::GameObject::Create("GameUIController").AddComponent<GameUIController>();
    CanvasController* canvas = game::pinselo::EnsurePinselo();
    engine::PlayerPrefs::SetInt(game::prefs::kColorByNumberModeHelp, 1);
    std::vector<std::string> pictures = {"31", "32", "33", "34", "35", "36", "37",
                                         "38", "39", "40", "41", "42", "43", "44"};
    for (const std::string& picture : pictures) {
        controller->CurrentModeType = "ColorsByNumbers";
        controller->PictureNameList = {picture};
        controller->SelectedPictureId = 0;
        canvas->DestoryNumObjOnNextClick();
        runtime->RunFrames(1);
        canvas->StartCoroutine(canvas->SetTexturedata(""));
        ASSERT_TRUE(
            runtime.RunUntil([&] { return canvas->RegionTexture || canvas->OutlineResult == ImportResult::Failed; },
                             std::chrono::seconds(60)));
        ASSERT_TRUE(canvas->RegionTexture) << picture << ": " << canvas->OutlineFailure;
        EXPECT_GE(canvas->MyjsonFileDataList.size(), 4u) << picture;
        for (const JsonFileData& record : canvas->MyjsonFileDataList)
            EXPECT_EQ(
                canvas->RegionTexture->GetPixel32(static_cast<int>(record.MyPos.x), static_cast<int>(record.MyPos.y)),
                record.MyColor)
                << picture << " area " << record.SequenceNumber << " \"" << record.SwapId << "\" at " << record.MyPos.x
                << "," << record.MyPos.y;
    }
}

// The help picture is painted with pen 13, the pen the help hand points at.
TEST(NumberPictures, TheHelpPictureUsesPenThirteen) {
    auto text = engine::Resources::LoadText("JsonFile/Ball 1_layout");
    ASSERT_TRUE(text);
    auto layers = game::numbers::ParseLayout(*text);
    ASSERT_TRUE(layers);
    bool pen13 = false;
    for (const auto& layer : *layers)
        pen13 = pen13 || layer.name.ends_with("_13.png");
    EXPECT_TRUE(pen13);
}

// The number help: the hand shows and holds the rest of the screen; only pen "13" answers it.
TEST(NumberHelp, OnlyPenThirteenAnswersTheHint) {
    NumberRun run("Ball 1");
    ASSERT_TRUE(run.canvas->RegionTexture);
    engine::PlayerPrefs::SetInt(game::prefs::kColorByNumberModeHelp, 0);
    run.panel->IshelpPendig = true;
    run.panel->SpwanHelpContent();
    EXPECT_NE(run.panel->anim.get(), nullptr) << "the help hand is shown";
    EXPECT_FALSE(InputController::canInput());

    run.Press(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kColorByNumberModeHelp), 0);
    run.Press(13);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kColorByNumberModeHelp), 1);
    EXPECT_EQ(run.canvas->SelectedNumber, game::numberlabels::NumberShown(*run.Label(1)).value_or(-99));
}

// The column sorts the records by the text of their number, so "10" comes before "2".
TEST(NumberMode, RecordsSortByTheTextOfTheirNumber) {
    NumberRun run("31");
    run.canvas->MyjsonFileDataList = {{{1, 2, 3, 255}, 2, 1, 10, 10, "2_7"},
                                      {{4, 5, 6, 255}, 10, 2, 20, 20, "10_1"},
                                      {{7, 8, 9, 255}, 1, 3, 30, 30, "1_9"}};
    run.panel->StartCoroutine(run.panel->SetSketpenData());
    run.runtime->RunFor(0.5);
    std::vector<std::string> order;
    for (const JsonFileData& record : run.canvas->MyjsonFileDataList)
        order.push_back(record.SwapId);
    EXPECT_EQ(order, (std::vector<std::string>{"1_9", "10_1", "2_7"}));
    EXPECT_EQ(PenLabelText(*run.Pen(1)), "10");
}
