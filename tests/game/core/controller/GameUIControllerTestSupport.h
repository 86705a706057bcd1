// A central controller in a runtime whose data folder and built-in resources are test fixtures.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Resources.h"
#include "game/core/controller/GameUIController.h"
#include "support/TestRuntime.h"

namespace testsupport {

class CentralControllerTest : public testing::Test {
  protected:
    void SetUp() override {
        previousResources_ = engine::Resources::Root();
        engine::Resources::SetRoot(std::filesystem::path(COLOURING_FIXTURES) / "core" / "resources");
    }
    void TearDown() override {
        if (object_)
            engine::DestroyImmediate(object_);
        engine::Resources::SetRoot(previousResources_);
    }
    // Writes an empty picture file into a data sub-folder.
    void SavePicture(const std::string& folder, const std::string& name) {
        ASSERT_TRUE(engine::WriteFileAtomic(runtime->dataFolder() / folder / (name + ".png"), "png"));
    }
    // Creates the controller with the clock at `now` (seconds since 1970) and runs its first frame.
    GameUIController& Start(std::int64_t now = 1'800'000'000) {
        now_ = now;
        object_ = &engine::GameObject::Create("GameUIController");
        object_->SetActive(false);
        auto& controller = object_->AddComponent<GameUIController>();
        controller.unixNow = [this] { return now_; };
        object_->SetActive(true);
        runtime->Frame();
        return controller;
    }
    TestRuntime runtime;
    std::int64_t now_ = 0;

  private:
    engine::GameObject* object_ = nullptr;
    std::filesystem::path previousResources_;
};

}  // namespace testsupport
