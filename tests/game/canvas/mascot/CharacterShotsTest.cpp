// Shots of the lion, the rabbit and the rabbit holding a board on the meadow background, in their setup pose and
// mid-dance, drawn from their SVG parts. Written to the test folder (and $COLOURING_SHOT_DIR when set) and
// compared with the references in the fixtures within a tolerance ($COLOURING_UPDATE_REFERENCES re-records them).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/ArtService.h"
#include "engine/render/FrameCompositor.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "game/canvas/mascot/MascotTestScene.h"
#include "game/core/effects/ParticleSpawner.h"
#include "support/ShotCheck.h"
#include "support/TestRuntime.h"

using game::BuildMascotTestScene;
using game::MascotScene;

namespace {

constexpr int kWidth = 960, kHeight = 600;
const std::filesystem::path kReferences = std::filesystem::path(COLOURING_FIXTURES) / "canvas" / "shots";

class CharacterShots : public testing::Test {
  protected:
    void SetUp() override {
        runtime_->Service<engine::FrameCompositor>().SetScreenSize(kWidth, kHeight);
        engine::GameObject& canvas = engine::GameObject::CreateUI("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();
        engine::GameObject& back = engine::GameObject::CreateUI("Background", &canvas.transform());
        back.rectTransform()->SetAnchors({0, 0}, {1, 1});
        back.rectTransform()->SetSizeDelta({0, 0});
        auto texture = runtime_->Service<engine::ArtService>().Render("Art/Backgrounds/Meadow", kHeight * 2, kHeight);
        ASSERT_TRUE(texture) << texture.error();
        auto& image = back.AddComponent<engine::RawImage>();
        image.SetTexture(*texture);
        // The middle of the wide drawing, its aspect kept.
        const float shown = static_cast<float>(kWidth) / (kHeight * 2);
        image.SetUvRect({(1 - shown) / 2, 0.0f, shown, 1.0f});
        scene_ = BuildMascotTestScene(canvas.transform());
        scene_.stage->EnableTikkoCanvas(false);
        scene_.stage->EnableTikkoCanvas(true);
        Place(scene_.mascot->LionSpineSkeletonAnimation.get(), -300);
        Place(scene_.mascot->TikkoSpineSkeletonAnimation.get(), 0);
        Place(scene_.mascot->TikkoSpine_boardSkeletonAnimation.get(), 300);
        runtime_->RunFrames(3);
        shots_ = testsupport::FreshFolder(".shots");
    }
    static void Place(engine::SkeletonGraphic* skeleton, float x) {
        ASSERT_TRUE(skeleton && skeleton->valid());
        skeleton->gameObject().rectTransform()->SetAnchoredPosition({x, 40});
    }
    // Poses every character at `time` seconds into its animation.
    void Pose(const char* lion, const char* rabbit, const char* board, double time) {
        for (auto [skeleton, name] : {std::pair{scene_.mascot->LionSpineSkeletonAnimation.get(), lion},
                                      std::pair{scene_.mascot->TikkoSpineSkeletonAnimation.get(), rabbit},
                                      std::pair{scene_.mascot->TikkoSpine_boardSkeletonAnimation.get(), board}}) {
            skeleton->state().ClearTracks();
            if (*name) {
                ASSERT_TRUE(skeleton->state().SetAnimation(0, name, true));
                skeleton->state().GetCurrent(0)->SetTrackTime(time);
            }
            skeleton->timeScale = 0;  // held where it was put
            skeleton->Refresh();
        }
        runtime_->RunFrames(2);
    }
    void Check(const std::string& name) { testsupport::CheckShot(*runtime_, shots_, kReferences, name); }

    testsupport::TestRuntime runtime_;
    MascotScene scene_;
    std::filesystem::path shots_;
};

TEST_F(CharacterShots, SetupPose) {
    Pose("", "", "", 0);
    Check("Characters-Setup");
}

TEST_F(CharacterShots, MidDance) {
    Pose("Dance_Loop", "Dance", "Sticker_Board", 0.3);
    Check("Characters-Dance");
}

// The dust of the lion's skid, a moment after it was kicked up: puffs trailing behind his feet.
TEST_F(CharacterShots, SkidDust) {
    engine::GameObject::Create("ParticleSpawner").AddComponent<ParticleSpawner>();
    Pose("Idle", "", "", 0);
    scene_.mascot->SkidParticle();
    runtime_->RunFor(0.25);
    Check("Lion-SkidDust");
}

}  // namespace
