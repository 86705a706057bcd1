// The garden's drawing board: the soft round stamp and its truncating blend, lines between finger positions, the
// texel mapping at the edges, the pencils' and duster's colours and brushes, the duster hint, and the file (kept
// between visits, refused at another size, written atomically off the main thread, not rewritten unchanged).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/input/InputController.h"
#include "game/garden/board/PreferenceKeys.h"
#include "game/garden/board/TexturePainter.h"
#include "support/TestRuntime.h"

using namespace game::garden;
using engine::Color32;
using engine::GameObject;

namespace {

// Both the blank board and a wiped texel are expected to equal this exactly, alpha included, so
// one constant serves as "never painted" and as "erased".
const Color32 kWhite{255, 255, 255, 255};

// Each test calls Open() first. The helpers below read through `painter`, which is null before
// that call and stale once the board's root has been destroyed, until Open() runs again.
class DrawingBoard : public testing::Test {
  protected:
    void SetUp() override {
        // `_canInput` and the stored preference live outside the fixture, so both are reset here.
        // The hint tests count from a player who has never dragged the duster, and a drag stores 1
        // under this key.
        InputController::_canInput = true;
        engine::PlayerPrefs::DeleteKey(game::prefs::kDusterHelp);
    }
    // The board as the garden's template builds it: the surface, five pencils in a row, the duster and its area.
    TexturePainter& Open() {
        GameObject& canvas = GameObject::Create("UICanvas", nullptr, true);
        canvas.AddComponent<engine::Canvas>();
        root = &GameObject::CreateUI("DrawingBoard", &canvas.transform());
        root->rectTransform()->SetSizeDelta({600, 600});
        GameObject& area = GameObject::CreateUI("DusterArea", &root->transform());
        area.rectTransform()->SetSizeDelta({420, 420});
        GameObject& surface = GameObject::CreateUI("_texturePainter", &root->transform());
        surface.SetActive(false);  // wakes once its fields are set, as from the template
        surface.rectTransform()->SetSizeDelta({300, 300});
        surface.AddComponent<engine::RawImage>();
        GameObject& row = GameObject::CreateUI("Pencils", &root->transform());
        for (const char* name : {"Red", "Skyblue", "Green", "Yellow", "Purple", "Orange"}) {
            GameObject& p = GameObject::CreateUI(name, &row.transform());
            p.rectTransform()->SetAnchoredPosition({100, 0});
            // A later Open() in the same test overwrites these entries, so the map points at the
            // pencils of the newest board, as `root` and `painter` do.
            pencils[name] = &p.transform();
        }
        GameObject& holder = GameObject::CreateUI("Holder", &surface.transform());
        holder.rectTransform()->SetAnchoredPosition({100, -185});
        GameObject& rest = GameObject::CreateUI("Duster", &holder.transform());
        auto states = std::make_shared<engine::AnimatorController>("DusterHint");
        states->AddState("Idle");
        states->AddState("DusterHighlight");
        rest.AddComponent<engine::Animator>(states);
        GameObject& moving = GameObject::CreateUI("DusterMoving", &holder.transform());
        // Starts hidden so that the check for it being active after a duster press can only pass
        // if the press switched it on.
        moving.SetActive(false);
        auto& board = surface.AddComponent<TexturePainter>();
        board.Duster = &rest;
        board.DusterMoving = &moving;
        board.DusterrectTransform = holder.rectTransform();
        board.parentRectTransform = area.rectTransform();
        surface.SetActive(true);
        runtime->Frame();
        painter = &board;
        return board;
    }
    // Pixels are stored row by row, 512 to a row, so (10, 2) is index 1034. There is no bounds
    // check: x and y must stay within 0..511.
    Color32 At(int x, int y) const { return painter->pixels[static_cast<size_t>(x + 512 * y)]; }
    // A pointer event at the board's texel-space point (u, v in 0..512) over `under`.
    engine::PointerEventData Pointer(float u, float v, GameObject* under = nullptr) {
        // Goes through the real screen rectangle, so the handlers' own conversion back to texels
        // is under test too. With u = 256 the position is halfway across the surface, whatever its
        // size on screen.
        const engine::Rect r = engine::RectTransformUtility::ScreenRect(*painter->rectTransform);
        engine::PointerEventData e;
        e.position = {r.x + r.width * u / 512.0f, r.y + r.height * v / 512.0f};
        // The hit object defaults to the surface itself, because a drag whose hit is another
        // object paints nothing.
        e.pointerCurrentRaycast.gameObject = under ? under : &painter->gameObject();
        return e;
    }
    // Press, a single drag event, then release at the drag's end point. The hint counts strokes
    // that moved, so the two points must lie at least a texel apart for this to count as one.
    void Stroke(float u0, float v0, float u1, float v1) {
        auto down = Pointer(u0, v0);
        painter->OnPointerDown(down);
        auto move = Pointer(u1, v1);
        painter->OnDrag(move);
        painter->OnPointerUp(move);
    }
    // Judges by the animator's enabled flag, not by which state it is in, so the controller's
    // states need no clips.
    bool HintPlaying() const { return painter->DusterAnimtor.get() && painter->DusterAnimtor.get()->enabled(); }

    testsupport::TestRuntime runtime;
    GameObject* root = nullptr;
    TexturePainter* painter = nullptr;
    std::map<std::string, engine::Transform*> pencils;
};

TEST_F(DrawingBoard, ARedTapPaintsARoundDotWithASoftRim) {
    TexturePainter& board = Open();
    ASSERT_EQ(board.pixels.size(), 512u * 512u);
    EXPECT_EQ(board.brushPattern.size(), 81u);
    board.PaintImmediate({100, 100});
    int full = 0, mixed = 0, untouched = 0;
    // Walks the brush's own offsets and sorts each texel by the colour it ended up with, then
    // checks that its squared distance from the centre fits that group.
    for (const Texel& o : board.brushPattern) {
        const Color32 c = At(100 + o.x, 100 + o.y);
        const int d2 = o.x * o.x + o.y * o.y;
        if (c == Color32{255, 0, 0, 255}) {
            ++full;
            EXPECT_LE(d2, 16);
        } else if (c == kWhite) {
            ++untouched;
            // Offsets at exactly distance 5, such as (3, 4) with 9 + 16 = 25, belong to the
            // pattern but have no strength, so they leave the texel as it was.
            EXPECT_EQ(d2, 25);
        } else {
            ++mixed;
            EXPECT_GT(d2, 16);
        }
    }
    // The three groups add up to the whole pattern: 49 + 20 + 12 = 81.
    EXPECT_EQ(full, 49);
    EXPECT_EQ(mixed, 20);
    EXPECT_EQ(untouched, 12);
}

TEST_F(DrawingBoard, MixingTruncatesAndStampsCompound) {
    TexturePainter& board = Open();
    // A brush of radius 10 is at half strength at distance 9.
    board.brushSize = 10;
    board.brushHardness = 0.8f;
    // The strengths are worked out ahead of painting, so a new size or hardness has no effect on a
    // stamp until this runs again.
    board.PreCalculateBrushPattern();
    // Full strength reaches 10 * 0.8 = 8 and falls to nothing at 10, so distance 9 gives (10 - 9)
    // / (10 - 8) = 0.5.
    EXPECT_FLOAT_EQ(board.brushIntensities.at({9, 0}), 0.5f);
    board.PaintImmediate({200, 200});
    // Halfway from 255 to 0 is 127.5, cut to 127. The second stamp starts from 127 and gets 63.5,
    // cut to 63; rounding would give 128 and then 64.
    EXPECT_EQ(At(209, 200), (Color32{255, 127, 127, 255}));
    board.PaintImmediate({200, 200});
    EXPECT_EQ(At(209, 200), (Color32{255, 63, 63, 255})) << "a second stamp moves half the remaining way";
}

TEST_F(DrawingBoard, SubTexelMovesDrawNothingAndTheNextMoveDrawsTheWholeLine) {
    TexturePainter& board = Open();
    auto down = Pointer(100.0f, 100.0f);
    board.OnPointerDown(down);
    // Taken after the press, so whatever the press itself uploads does not enter the counts below.
    const int uploads = board.uploadCount();
    auto tiny = Pointer(100.3f, 100.2f);
    // The move is about 0.36 texels long. The line's start must stay at the press, or a slow
    // finger would creep along without ever drawing.
    board.OnDrag(tiny);
    EXPECT_EQ(board.uploadCount(), uploads) << "within one texel nothing is drawn";
    auto far = Pointer(140.0f, 100.0f);
    board.OnDrag(far);
    EXPECT_EQ(board.uploadCount(), uploads + 1) << "one upload per line";
    for (int x = 100; x <= 140; x += 5)
        EXPECT_EQ(At(x, 100), (Color32{255, 0, 0, 255})) << x;
    auto over = Pointer(200.0f, 100.0f, root);  // something lying over the surface
    board.OnDrag(over);
    EXPECT_EQ(At(200, 100), kWhite);
}

TEST_F(DrawingBoard, TheTopRightCornerIsTexel512AndOnlyTheBoardPartIsPainted) {
    TexturePainter& board = Open();
    const engine::Vector2 size = board.rectTransform->rect().size();
    // Positions are measured from the centre of the surface, so half the size is the far corner.
    // It maps to 512, one past the last texel, and is not clamped to 511.
    EXPECT_EQ(board.GetTexelPosition({size.x / 2, size.y / 2}), (Texel{512, 512}));
    EXPECT_EQ(board.GetTexelPosition({-size.x / 2, -size.y / 2}), (Texel{0, 0}));
    board.PaintImmediate({512, 512});
    // The stamp's centre lies outside the array, yet (511, 511) is only one step away on each
    // axis, inside the full-strength core, so it turns pure red.
    EXPECT_EQ(At(511, 511), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(board.pixels.size(), 512u * 512u);
}

TEST_F(DrawingBoard, PencilsPaintTheirColoursAndTheDusterWipesWhiteWithTheWideBrush) {
    TexturePainter& board = Open();
    struct Case {
        const char* pencil;
        Color32 bytes;
    };
    // Orange gives the same bytes as red; the pencil's name alone does not promise a colour of its
    // own.
    for (const Case& c : {Case{"Purple", {178, 51, 178, 255}}, Case{"Skyblue", {76, 204, 255, 255}},
                          Case{"Orange", {255, 0, 0, 255}}}) {
        board.CycleToNextColor(pencils[c.pencil]);
        EXPECT_EQ(board.paintColor32, c.bytes) << c.pencil;
    }
    EXPECT_EQ(board.brushSize, 5);
    board.CycleToNextColor(pencils["Red"]);
    board.PaintImmediate({300, 300});
    // Gives the chosen pencil time to finish sliding out, from x = 100 to 130.
    runtime->RunFor(0.4);
    EXPECT_EQ(board.ActivePencil.get(), pencils["Red"]);
    EXPECT_NEAR(pencils["Red"]->gameObject().rectTransform()->anchoredPosition().x, 130, 0.01);

    auto press = Pointer(300, 300);
    board.OnDusterPointerDown(press);
    EXPECT_EQ(board.brushSize, 25);
    EXPECT_EQ(board.brushPattern.size(), 1961u);
    // This spot was painted red just above, so white here shows that the press alone already
    // wipes, before any drag.
    EXPECT_EQ(At(300, 300), kWhite);
    EXPECT_TRUE(board.DusterMoving.get()->activeSelf());
    auto drag = Pointer(300, 360);
    board.OnDusterDrag(drag);
    // The drag is what records that the player knows the duster; the hint test relies on a mere
    // press not doing so.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kDusterHelp, 0), 1);
    board.OnDusterPointerUp(drag);
    EXPECT_EQ(board.brushSize, 5) << "the active pencil's brush comes back";
    EXPECT_EQ(board.paintColor32, (Color32{255, 0, 0, 255}));
}

TEST_F(DrawingBoard, WithoutAPencilTheFingerWipesWhiteAfterTheDuster) {
    TexturePainter& board = Open();
    board.PaintImmediate({250, 250});
    auto press = Pointer(400, 400);
    board.OnDusterPointerDown(press);
    board.OnDusterPointerUp(press);
    // No pencil was ever chosen, so there is no brush to return to and the duster's size and white
    // stay in force after release.
    EXPECT_EQ(board.brushSize, 25);
    Stroke(250, 250, 252, 250);
    EXPECT_EQ(At(250, 250), kWhite);
    EXPECT_EQ(At(250 + 20, 250), kWhite) << "the 25-pixel brush";
}

TEST_F(DrawingBoard, TheHintPlaysAfterEverySecondStrokeUntilTheDusterIsDragged) {
    TexturePainter& board = Open();
    auto tap = Pointer(100, 100);
    board.OnPointerDown(tap);
    board.OnPointerUp(tap);
    Stroke(100, 100, 120, 100);
    EXPECT_FALSE(HintPlaying()) << "a press without a move counts nothing";
    Stroke(100, 110, 120, 110);
    EXPECT_TRUE(HintPlaying()) << "after the second stroke";
    auto press = Pointer(300, 300);
    board.OnDusterPointerDown(press);
    EXPECT_FALSE(HintPlaying()) << "a press on the duster stops the hint";
    // The press also restarts the count, so it takes two more full strokes before the hint shows
    // again.
    EXPECT_EQ(board.DusterHelpCounter, 0);
    board.OnDusterPointerUp(press);
    Stroke(100, 120, 120, 120);
    Stroke(100, 130, 120, 130);
    EXPECT_TRUE(HintPlaying()) << "after the fourth";
    board.OnDusterPointerDown(press);
    auto drag = Pointer(300, 320);
    board.OnDusterDrag(drag);
    board.OnDusterPointerUp(drag);
    // Four strokes pass the every-second-stroke mark twice, so a hint that was only delayed would
    // still show up.
    for (int i = 0; i < 4; ++i)
        Stroke(100, 140.0f + i, 120, 140.0f + i);
    EXPECT_FALSE(HintPlaying()) << "never again once the duster was dragged";
}

TEST_F(DrawingBoard, TheDrawingIsFoundAgainAndAnUnchangedLeaveWritesOnce) {
    const auto file = (*runtime).dataFolder() / "paintedTexture.png";
    {
        TexturePainter& board = Open();
        EXPECT_EQ(At(10, 10), kWhite) << "the first run starts white";
        board.CycleToNextColor(pencils["Skyblue"]);
        board.PaintImmediate({256, 256});
        board.Upload();
        // Leaving is what saves here: the test never calls SaveTexture(), and the file must exist
        // once the next frame has run.
        engine::Destroy(root);
        runtime->Frame();
    }
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto written = std::filesystem::last_write_time(file);
    TexturePainter& again = Open();
    EXPECT_EQ(At(256, 256), (Color32{76, 204, 255, 255}));
    // Both steps of a leave are taken so that neither the disable nor the destroy rewrites the
    // file when the drawing has not changed.
    root->SetActive(false);  // a leave: disabled, then destroyed
    engine::Destroy(root);
    runtime->Frame();
    EXPECT_EQ(std::filesystem::last_write_time(file), written) << "nothing changed: nothing written";
    (void)again;
}

TEST_F(DrawingBoard, AFileOfAnotherSizeOrNoPictureLeavesTheBoardWhiteAndTheFileKept) {
    const auto file = (*runtime).dataFolder() / "paintedTexture.png";
    // Solid black, so if any of this picture were loaded, the check for white at (5, 5) would
    // fail.
    std::vector<Color32> small(64 * 64, Color32{0, 0, 0, 255});
    auto png = engine::ImageCodec::EncodePng(64, 64, small.data());
    ASSERT_TRUE(png);
    for (const std::vector<std::uint8_t>& bytes : {*png, std::vector<std::uint8_t>{'n', 'o', 'p', 'e'}}) {
        // Must be on disk before Open(), since the board looks for its file as it wakes.
        ASSERT_TRUE(engine::WriteFileAtomic(file, bytes));
        TexturePainter& board = Open();
        EXPECT_EQ(board.pixels.size(), 512u * 512u);
        EXPECT_EQ(At(5, 5), kWhite);
        EXPECT_EQ(engine::ReadFileBytes(file), bytes) << "the file is left untouched";
        board.PaintImmediate({511, 511});
        engine::Destroy(root);
        runtime->Frame();
    }
}

TEST_F(DrawingBoard, ASaveInFlightLeavesTheOldOrTheNewPictureOnDisk) {
    TexturePainter& board = Open();
    const auto file = board.SavedTexturePath();
    board.SaveTexture();
    board.WaitForSave();
    std::atomic<bool> stop{false}, torn{false};
    // Reads and decodes without pause while saves run. A missing file is skipped, but one that
    // exists and does not decode to 512 by 512 counts as torn.
    std::thread reader([&] {
        while (!stop.load()) {
            auto bytes = engine::ReadFileBytes(file);
            if (!bytes)
                continue;
            auto image = engine::ImageCodec::DecodePng(*bytes);
            if (!image || image->width != 512 || image->height != 512)
                torn.store(true);
        }
    });
    for (int i = 0; i < 6; ++i) {
        board.PaintImmediate({40 * i + 20, 100});
        board.Upload();
        // Deliberately not waited for, so saves are requested in quick succession while the main
        // thread goes on painting.
        board.SaveTexture();
    }
    board.WaitForSave();
    stop.store(true);
    // The thread uses `stop`, `torn` and `file` by reference and must be joined before they go out
    // of scope, so no check that could leave the test early stands before this.
    reader.join();
    EXPECT_FALSE(torn.load());
    auto image = engine::ImageCodec::DecodePng(*engine::ReadFileBytes(file));
    ASSERT_TRUE(image);
    // The dots sit 40 texels apart, at x = 20, 60 and so on up to 40 * 5 + 20 = 220. Only the last
    // round paints here, so red proves the newest picture won.
    EXPECT_EQ(image->pixels[static_cast<size_t>(220 + 512 * 100)], (Color32{255, 0, 0, 255})) << "the last save";
}

TEST(DrawingBoardColours, TheColourRowAndTheColourTable) {
    EXPECT_EQ(SelctedColor("Purple"), PaintColor::Purple);
    // Names are matched by case, and one that does not match falls back to red.
    EXPECT_EQ(SelctedColor("purple"), PaintColor::Red);
    // Conversion to bytes rounds, unlike the brush's blend: 127.5 becomes 128 and 63.75 becomes
    // 64.
    EXPECT_EQ(ToBytes({0.5f, 0.25f, 0, 1}), (Color32{128, 64, 0, 255}));
    EXPECT_EQ(ToBytes({1, 0.75f, 0.8f, 1}), (Color32{255, 191, 204, 255}));
    const engine::Color yellow = ColorUIController::GetColorForEnum(PaintColor::Yellow);
    EXPECT_FLOAT_EQ(yellow.g, 235 / 255.0f);
    // A number cast in place of a named colour must still yield a usable colour with full red.
    EXPECT_EQ(ColorUIController::GetColorForEnum(static_cast<PaintColor>(12)).r, 1.0f);
    EXPECT_EQ(ColorUIController::GetColorForEnum(PaintColor::Red).g, 0.0f);
}

}  // namespace
