/*
 * Runs a runtime holding one object for three frames and expects its clock to count three.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

TEST(Smoke, RuntimeRunsFrames) {
    engine::Runtime runtime({.dataFolder = testing::TempDir() + "/smoke"});
    engine::GameObject::Create("a");
    runtime.RunFrames(3);
    EXPECT_EQ(runtime.clock().frameCount, 3);
}
