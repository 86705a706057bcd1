// Headless shots of the four child-profile screens with three children, in English and in Arabic. The shots are
// written to the test's folder (and to $COLOURING_SHOT_DIR when set); the checks read the texts and a few pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/HeadlessTarget.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/ArabicShaper.h"
#include "game/content/locales/LocaleManager.h"
#include "tests/game/core/profiles/screens/ProfileScreensTestSupport.h"

namespace {

using profiletest::ProfileScreenRun;

class ProfileScreenShots : public testing::Test {
  protected:
    void SetUp() override {
        run.AddChildren({"Anna", "Ben"});
        run.store().SetCurrentActiveChild("Anna", true);
        shots_ = testsupport::FreshFolder(".shots");
    }
    void Language(const std::string& code) {
        ASSERT_TRUE(run.ChangeLanguage(code)) << "the table never arrived";
        run.Frames(5);
        code_ = code;
    }
    // Lets the right-to-left conversions follow the layout, then saves the frame.
    void Shot(const std::string& screen) {
        run.Frames(20);
        const std::string name = "Profiles-" + screen + "-" + code_;
        ASSERT_TRUE(app::HeadlessTarget(*run.runtime, shots_).Shot(name));
        if (const char* dir = std::getenv("COLOURING_SHOT_DIR")) {
            ASSERT_TRUE(app::HeadlessTarget(*run.runtime, dir).Shot(name));
        }
        EXPECT_TRUE(std::filesystem::exists(shots_ / (name + ".png")));
    }
    const engine::RenderTexture& Frame() { return *run.runtime->Service<engine::FrameCompositor>().framebuffer(); }
    // Pixels of the frame within `tolerance` of a colour.
    int Count(engine::Color32 colour, int tolerance = 12) {
        int count = 0;
        for (const engine::Color32& p : Frame().pixelData())
            count += std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
                     std::abs(p.b - colour.b) <= tolerance;
        return count;
    }
    void Back() {
        run.stack().OnBackButtonPressed(true);
        run.Settle();
    }
    // All four screens, opened from the list as a grown-up would.
    void ShootAll() {
        engine::GameObject& list = run.OpenList();
        Shot("AddEditUser");
        EXPECT_GT(Count(AddEditUserPopUp::kCurrentLabel), 50) << "the current child's name in orange";
        EXPECT_GT(Count(AddEditUserPopUp::kOtherLabel), 100) << "the others in blue";
        title_ = ProfileScreenRun::Get<engine::Text>(list, "WindowContent/txt_Title").text();

        run.Press(list, "WindowContent/Addbtn");
        run.Settle();
        engine::GameObject& add = *run.stack().PeekScreen();
        run.Type(add, "Dana");
        Shot("AddUserDetails");
        Back();

        run.Press(ProfileScreenRun::Row(list, "Ben"), "btn_EditStudentName");
        run.Settle();
        Shot("EditUserDetails");
        Back();

        run.Press(ProfileScreenRun::Row(list, "Ben"), "btn_DeleteStudent");
        run.Settle();
        question_ = ProfileScreenRun::Get<engine::Text>(*run.stack().PeekScreen(), "WindowContent/txt_Question").text();
        Shot("DeleteUserFromGame");
        Back();
        Back();
    }

    ProfileScreenRun run;
    std::filesystem::path shots_;
    std::string code_;
    std::string title_, question_;
};

TEST_F(ProfileScreenShots, English) {
    Language("EN");
    ShootAll();
    EXPECT_EQ(title_, "Child profiles");
    EXPECT_EQ(question_, "Delete Ben's profile?");
}

TEST_F(ProfileScreenShots, Arabic) {
    Language("AR");
    ShootAll();
    EXPECT_EQ(title_, engine::ArabicShaper::Shape("ملفات الأطفال")) << "shaped for display";
    EXPECT_EQ(question_, engine::ArabicShaper::Shape("هل تريد حذف ملف Ben؟"));
}

}  // namespace
