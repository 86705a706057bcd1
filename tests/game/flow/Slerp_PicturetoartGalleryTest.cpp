// The finished picture's flight into the gallery button: it arcs above the straight line, shrinks, lands at the
// button whatever the screen's pixel size, and goes.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/flow/Slerp_PicturetoartGallery.h"
#include "support/MainSceneRun.h"

namespace {

TEST(Slerp_PicturetoartGallery, LandsAtTheButtonOnAWideScreenAndRemovesTheCopy) {
    testsupport::MainSceneRun run;
    engine::Transform& canvas = engine::GameObject::Find("UICanvas")->transform();
    engine::GameObject& copy = engine::GameObject::CreateUI("PictureCompleted", &canvas);
    engine::GameObject& button = engine::GameObject::CreateUI("ArtGalleryButton", &canvas);
    auto& flight = copy.AddComponent<Slerp_PicturetoartGallery>();
    // Pixel positions of a 2400 x 1080 screen: the straight line's squared distance never reaches 1e-10 in floats.
    const engine::Vector3 start{1200.3f, 540.7f, 0}, end{2297.9f, 1001.1f, 0};
    flight.startAnimation(start, end, &copy, nullptr, &button, nullptr, 0.7f);
    run.runtime->RunFor(0.35);
    const engine::Vector3 middle = copy.transform().position();
    const float s = (middle.x - start.x) / (end.x - start.x);
    EXPECT_GT(s, 0.3f);
    EXPECT_GT(middle.y, start.y + (end.y - start.y) * s + 1.0f) << "the arc rises above the line";
    EXPECT_LT(copy.transform().localScale().x, 1.0f);
    run.runtime->RunFor(0.5);
    EXPECT_EQ(engine::GameObject::Find("PictureCompleted"), nullptr) << "the copy is gone once it lands";
}

}  // namespace
