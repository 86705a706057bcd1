// A colour-page card whose page is still being saved: the frames go on with the outline shown, and the saved page
// shows once the save lands; a save that fails ends the wait, the card showing what the file holds.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/core/save/FileWriter.h"
#include "game/flow/colorpages/LoadColorPagesImage.h"
#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> PageOf(engine::Color32 colour) {
    engine::Texture2D page(64, 48);
    page.Fill(colour);
    auto png = page.EncodeToPNG();
    EXPECT_TRUE(png.ok());
    return png.ok() ? png.value() : std::vector<std::uint8_t>{};
}

bool Shows(const engine::RawImage& image, engine::Color32 colour) {
    auto texture = std::dynamic_pointer_cast<engine::Texture2D>(image.texture());
    if (!texture || texture->pixelData().empty())
        return false;
    const engine::Color32 p = texture->pixelData().front();
    return p.r == colour.r && p.g == colour.g && p.b == colour.b;
}

// The frames of a windowed run go on while a page's save is on its way: the card shows its outline until it lands.
TEST(LoadColorPagesImage, ASaveOnItsWayIsShownOnceItLandsWithoutHoldingTheFrames) {
    constexpr engine::Color32 kOld{200, 40, 40, 255}, kSaved{40, 200, 90, 255};
    struct Case {
        const char* name;
        bool oldFile;  // a page saved before
        bool fails;    // the save on its way fails
    };
    for (const Case& c : {Case{"saved", false, false}, Case{"resaved", true, false}, Case{"failed first", false, true},
                          Case{"failed again", true, true}}) {
        testsupport::TestRuntime runtime(testsupport::Windowed());
        const fs::path file = runtime->dataFolder() / "colorpages" / "7.png";
        if (c.oldFile) {
            ASSERT_TRUE(engine::WriteFileAtomic(file, PageOf(kOld)).ok());
        }
        std::promise<void> gate;
        // Let go after 20 s at the latest, so a card that blocks the main thread fails the test instead of hanging.
        game::FileWriter::Shared().Queue(
            {file}, "", [file, released = gate.get_future().share(), fails = c.fails, bytes = PageOf(kSaved)] {
                released.wait_for(std::chrono::seconds(20));
                return fails ? engine::Status::Fail("the disk is full") : engine::WriteFileAtomic(file, bytes);
            });

        engine::GameObject& card = engine::GameObject::CreateUI("7");
        auto& picture = engine::GameObject::CreateUI("Picture", &card.transform()).AddComponent<engine::RawImage>();
        picture.gameObject().SetActive(false);
        auto& outline = engine::GameObject::CreateUI("Outline", &card.transform()).AddComponent<engine::Image>();
        engine::GameObject& loading = engine::GameObject::CreateUI("Loading", &card.transform());
        auto& loader = card.AddComponent<LoadColorPagesImage>();
        loader.DirName = "colorpages";
        loader.Img_Picture = &picture;
        loader.Outline = &outline;
        loader.Loading = &loading;

        const auto before = std::chrono::steady_clock::now();
        runtime->RunFor(1.0);
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(15)) << c.name << ": frames went on";
        EXPECT_TRUE(loader.waitingForSave()) << c.name;
        EXPECT_TRUE(outline.gameObject().activeSelf()) << c.name << ": the outline shows meanwhile";
        EXPECT_FALSE(picture.gameObject().activeSelf()) << c.name;

        gate.set_value();
        ASSERT_TRUE(runtime.RunUntil([&] { return !loader.waitingForSave(); })) << c.name << ": left waiting";
        const bool shown = !c.fails || c.oldFile;
        EXPECT_EQ(loader.loaded(), shown) << c.name;
        EXPECT_EQ(picture.gameObject().activeSelf(), shown) << c.name;
        EXPECT_EQ(outline.gameObject().activeSelf(), !shown) << c.name;
        if (shown) {
            EXPECT_TRUE(Shows(picture, c.fails ? kOld : kSaved)) << c.name;
        }
        EXPECT_FALSE(loading.activeSelf()) << c.name;
    }
}

}  // namespace
