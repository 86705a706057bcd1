// Shots of the language sample screen in English and in Arabic, Hebrew, Hindi and Simplified Chinese: texts come
// from the built-in tables, right-to-left texts are shaped and the layout is mirrored. The shots are written to
// the test folder (and to $COLOURING_SHOT_DIR when set) and compared with the references in the fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/HeadlessTarget.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/ArabicShaper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/controller/GameUIController.h"
#include "support/ShotCheck.h"
#include "support/TestRuntime.h"
#include "tests/game/content/LanguageSampleScreen.h"

namespace {

constexpr int kWidth = 852, kHeight = 480;
const std::filesystem::path kReferences = std::filesystem::path(COLOURING_FIXTURES) / "content" / "shots";

// The horizontal extent of dark ink in a band of window rows (top-left origin); {-1, -1} when there is none.
std::pair<int, int> InkColumns(const engine::RenderTexture& frame, int top, int bottom, int left = 0,
                               int right = kWidth) {
    int first = -1, last = -1;
    const auto& pixels = frame.pixelData();
    for (int y = top; y < bottom; ++y) {
        const int row = frame.height() - 1 - y;  // the framebuffer's rows run bottom up
        for (int x = left; x < right; ++x) {
            const engine::Color32 p = pixels[static_cast<size_t>(row) * frame.width() + x];
            if (p.r < 90 && p.g < 90 && p.b < 120) {
                if (first < 0 || x < first)
                    first = x;
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

class LanguageShots : public testing::Test {
  protected:
    void SetUp() override {
        runtime_->Service<engine::FrameCompositor>().SetScreenSize(kWidth, kHeight);
        engine::GameObject& central = engine::GameObject::Create("GameUIController");
        central.SetActive(false);
        GameUIController::Instance = &central.AddComponent<GameUIController>();
        manager_ = LocaleManager::Instance();
        engine::GameObject::Create("ArabicLanguageController").AddComponent<ArabicLanguageController>();
        engine::GameObject& canvas = engine::GameObject::CreateUI("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();
        Settle();
        screen_ = engine::TemplateRegistry::Instantiate(sample::kLanguageSampleScreenPath, &canvas.transform());
        ASSERT_NE(screen_, nullptr);
        shots_ = testsupport::FreshFolder(".shots");
    }
    void Settle() {
        EXPECT_TRUE(runtime_.RunUntil([this] { return !manager_->isLoading(); })) << "the table never arrived";
        runtime_->RunFrames(20);  // the right-to-left conversions follow the layout frame
    }
    const engine::RenderTexture& Show(const std::string& code) {
        manager_->ChangeLocale(code);
        Settle();
        return *runtime_->Service<engine::FrameCompositor>().framebuffer();
    }
    void Save(const std::string& code) {
        testsupport::CheckShot(*runtime_, shots_, kReferences, "LanguageSample-" + code);
    }
    sample::LanguageSampleScreen& Screen() { return *screen_->GetComponent<sample::LanguageSampleScreen>(); }

    testsupport::TestRuntime runtime_;
    LocaleManager* manager_ = nullptr;
    engine::GameObject* screen_ = nullptr;
    std::filesystem::path shots_;
};

TEST_F(LanguageShots, LeftToRightLanguagesReadFromTheLeft) {
    for (const char* code : {"EN", "HI", "ZHsi"}) {
        SCOPED_TRACE(code);
        const engine::RenderTexture& frame = Show(code);
        Save(code);
        const auto [first, last] = InkColumns(frame, 15, 75, 0, kWidth - 120);
        ASSERT_GE(first, 0) << "the title shows";
        EXPECT_LT(first, kWidth / 8) << "the title starts at the left";
        EXPECT_LT(last, kWidth * 2 / 3);
        EXPECT_EQ(Screen().title->text(), manager_->GetTextFromID("txtSelectLanguage"));
        if (std::string(code) == "HI") {
            EXPECT_EQ(Screen().number->text(), "२०२४") << "digits from the table";
        }
    }
}

TEST_F(LanguageShots, RightToLeftLanguagesAreShapedAndMirrored) {
    for (const char* code : {"AR", "IW"}) {
        SCOPED_TRACE(code);
        const engine::RenderTexture& frame = Show(code);
        Save(code);
        const auto [first, last] = InkColumns(frame, 15, 75, 120, kWidth);
        ASSERT_GE(first, 0) << "the title shows";
        EXPECT_GT(last, kWidth * 7 / 8) << "the title ends at the right";
        EXPECT_GT(first, kWidth / 3);
        // The back button went to the top left, its notch now on its right side.
        const auto notch = InkColumns(frame, 40, 60, 0, 120);
        EXPECT_GT(notch.first, 60);
        EXPECT_NE(Screen().title->text(), manager_->GetTextFromID("txtSelectLanguage")) << "converted for display";
        // The Hebrew message is wrapped into the element's lines; the Arabic one, measured joined, fits on one.
        const bool wrapped = Screen().message->text().find('\n') != std::string::npos;
        EXPECT_EQ(wrapped, std::string(code) == "IW");
    }
    EXPECT_EQ(Screen().title->text(), "הפש ורחב");
    Show("AR");
    EXPECT_EQ(Screen().title->text(), engine::ArabicShaper::Shape("اختر لغة"));
    EXPECT_EQ(Screen().number->text(), engine::ArabicShaper::ShapeNumber("2024", engine::DigitStyle::Arabic));
}

}  // namespace
