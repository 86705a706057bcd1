// Locale tests: a runtime on a simulated device whose built-in resources are a copy of the test locale list and
// tables (so a test may break or add tables), with helpers to start the locale manager and wait for its table.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "engine/render/FrameCompositor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "game/content/locales/LocaleManager.h"
#include "game/core/controller/GameUIController.h"
#include "support/TestRuntime.h"

namespace testsupport {

class LocaleTest : public testing::Test {
  protected:
    void SetUp() override {
        previousResources_ = engine::Resources::Root();
        resources_ = FreshFolder(".resources");
        std::filesystem::copy(std::filesystem::path(COLOURING_FIXTURES) / "content" / "resources", resources_,
                              std::filesystem::copy_options::recursive);
        engine::Resources::SetRoot(resources_);
    }
    void TearDown() override {
        runtime_.reset();
        canvas_ = nullptr;
        central_ = nullptr;
        engine::Resources::SetRoot(previousResources_);
    }

    // The runtime, made on first use on a device with this interface language (an English name).
    engine::Runtime& Runtime(const std::string& deviceLanguage = "English") {
        if (!runtime_) {
            engine::RuntimeOptions options;
            options.device.language = deviceLanguage;
            runtime_ = std::make_unique<TestRuntime>(std::move(options));
        }
        return **runtime_;
    }
    // Makes the locale manager (its creation loads the saved language) and waits for its first table.
    LocaleManager& StartManager(const std::string& deviceLanguage = "English") {
        Runtime(deviceLanguage);
        LocaleManager& manager = *LocaleManager::Instance();
        WaitForTable(manager);
        return manager;
    }
    // Runs frames until the change in progress has installed its table (the fill runs on a worker thread).
    void WaitForTable(LocaleManager& manager) {
        ASSERT_TRUE(RunUntil(Runtime(), [&] { return !manager.isLoading(); })) << "the table never arrived";
    }
    void ChangeAndWait(LocaleManager& manager, const std::string& code) {
        manager.ChangeLocale(code);
        WaitForTable(manager);
    }
    // A canvas scaled against the 1136 x 640 reference in a 1136 x 640 window, made on first use.
    engine::Transform& CanvasRoot() {
        if (!canvas_) {
            Runtime().Service<engine::FrameCompositor>().SetScreenSize(1136, 640);
            engine::GameObject& c = engine::GameObject::CreateUI("Canvas");
            c.AddComponent<engine::Canvas>();
            c.AddComponent<engine::CanvasScaler>();
            canvas_ = &c;
        }
        return canvas_->transform();
    }
    // A text element of this size at the canvas centre.
    engine::Text& Label(const std::string& name, engine::Vector2 size, const std::string& text = "") {
        engine::GameObject& o = engine::GameObject::CreateUI(name, &CanvasRoot());
        o.rectTransform()->SetSizeDelta(size);
        engine::Text& label = o.AddComponent<engine::Text>();
        label.SetFontSize(24);
        label.SetText(text);
        return label;
    }
    // The central controller as the language code reads it: registered, but not started (it has no data here).
    GameUIController& CentralController() {
        if (!central_) {
            Runtime();
            engine::GameObject& o = engine::GameObject::Create("GameUIController");
            o.SetActive(false);
            central_ = &o.AddComponent<GameUIController>();
            GameUIController::Instance = central_;
        }
        return *central_;
    }
    void WriteResource(const std::string& relative, const std::string& text) {
        ASSERT_TRUE(engine::WriteFileAtomic(resources_ / relative, text));
    }
    const std::filesystem::path& resources() const { return resources_; }

  private:
    std::filesystem::path previousResources_;
    std::filesystem::path resources_;
    std::unique_ptr<TestRuntime> runtime_;
    engine::GameObject* canvas_ = nullptr;
    GameUIController* central_ = nullptr;
};

}  // namespace testsupport
