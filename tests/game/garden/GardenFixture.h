// The garden screen built from its packed bundle, with both characters standing idle once their entrance is over:
// the fixture the garden's screen, toy and life tests share.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/content/Bundle.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/core/input/InputController.h"
#include "game/garden/CharacterDragControl.h"
#include "game/garden/PreferenceKeys.h"
#include "support/TestRuntime.h"

namespace testsupport {

class GardenFixture : public testing::Test {
  protected:
    void SetUp() override {
        Open();
        if (!HasFatalFailure())
            Enter();
    }

    // Builds the garden screen; both characters are found but still to make their entrance.
    void Open() {
        InputController::_canInput = true;
        engine::PlayerPrefs::SetInt(game::prefs::kIsIntroHandhelp, 1);
        auto opened = engine::Bundle::OpenFile(std::string(COLOURING_BUNDLES) + "/zumpogarden");
        ASSERT_TRUE(opened) << opened.error();
        bundle = std::make_shared<const engine::Bundle>(std::move(*opened));
        auto& canvas = engine::GameObject::Create("UICanvas", nullptr, true);
        canvas.AddComponent<engine::Canvas>();
        auto made = engine::BundleTemplateRegistry::Instance().Instantiate(bundle, "Screen-5", &canvas.transform());
        ASSERT_TRUE(made) << made.error();
        root = made.value();
        // Tiko waits in the garden's content, which opens once Zumpo has run in.
        engine::GameObject* lead = Find("_Room/Zumpo");
        engine::GameObject* second = Content("Tiko");
        ASSERT_TRUE(lead && second);
        zumpo = lead->GetComponent<game::garden::CharacterDragControl>();
        tiko = second->GetComponent<game::garden::CharacterDragControl>();
        ASSERT_TRUE(zumpo && tiko);
    }
    // The entrance to its end: both characters stand idle under the content.
    void Enter() {
        ASSERT_TRUE(RunUntil(
            [&] {
                return zumpo->CurrentStatus() == game::garden::Status::Idle &&
                       tiko->CurrentStatus() == game::garden::Status::Idle && !zumpo->iSintroAnimation;
            },
            0.1));
    }

    // An object by its path from the screen's root.
    engine::GameObject* Find(const std::string& path) const {
        engine::Transform* t = root->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // An object by its path in the garden's scrolling content.
    engine::GameObject* Content(const std::string& path) const { return Find("Scroll View/Viewport/Content/" + path); }
    // Game time in steps of `step` s until `done` holds.
    bool RunUntil(const std::function<bool()>& done, double step = 0.05) {
        return runtime.RunUntil([&] {
            runtime->RunFor(step);
            return done();
        });
    }

    TestRuntime runtime;
    std::shared_ptr<const engine::Bundle> bundle;
    engine::GameObject* root = nullptr;
    game::garden::CharacterDragControl* zumpo = nullptr;
    game::garden::CharacterDragControl* tiko = nullptr;
};

}  // namespace testsupport
