// The language screens' tests: the main scene on a simulated device of a chosen language and country, on the
// test locale list (eight languages, made-up suggestions) with the built-in string tables, language packs
// delivered when the test says so, and helpers to find, read and press the screens' controls.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/LoadingSceneLoadAssets.h"
#include "game/content/download/PADBundleManager.h"
#include "game/content/locales/LocaleManager.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/screens/StackManager.h"
#include "game/scenes/GameScenes.h"
#include "support/ReturningPlayer.h"
#include "support/TestRuntime.h"
#include "tests/game/content/ContentTestSupport.h"

namespace testsupport {

struct Device {
    std::string language = "English";  // an English language name
    std::string country = "US";
    bool offline = false;
    bool firstLaunch = true;
    bool realLocaleList = false;             // the authored list instead of the test list
    std::map<std::string, int> preferences;  // stored before the start (after a returning player's)
    bool developmentBuild = false;
};

class LanguageScreensTest : public testing::Test {
  protected:
    void SetUp() override {
        ResetRunState();
        previousResources_ = engine::Resources::Root();
        resources_ = FreshFolder(".resources");
        std::filesystem::copy(previousResources_, resources_, std::filesystem::copy_options::recursive);
        engine::Resources::SetRoot(resources_);
    }
    void TearDown() override {
        runtime.reset();
        engine::Resources::SetRoot(previousResources_);
        ResetRunState();
    }

    // A run of the game lives in these statics; each test is a run of its own.
    static void ResetRunState() {
        AssetBundleManager::dictDownloadedBundles.clear();
        AssetBundleManager::currentLangBundle.reset();
        AssetBundleManager::isLanguageDownloadSkiped = false;
        LoadingSceneLoadAssets::objLanguagesBundleNames.reset();
        KeyboardNavigationController::isKeyBoardNavigation = false;
        InputController::_canInput = true;
    }

    // Starts the game's main scene on this device, with a data folder of its own, and runs it for `seconds`.
    void Start(const Device& device, double seconds = 0.2) {
        dataFolder_ = FreshFolder("-" + std::to_string(++runs_));
        Launch(device, seconds);
    }
    // A later launch on the same data folder: the run ends (the scene goes), a new one starts.
    void Relaunch(const Device& device, double seconds = 0.2) {
        runtime.reset();
        ResetRunState();
        packs = std::make_shared<ScriptedAssetPackService>();
        Device again = device;
        again.firstLaunch = true;  // the stored preferences decide
        Launch(again, seconds);
    }
    // Ends the run, for a test that starts another device.
    void End() {
        runtime.reset();
        ResetRunState();
        packs = std::make_shared<ScriptedAssetPackService>();
    }

  private:
    void Launch(const Device& device, double seconds) {
        if (!device.realLocaleList)
            std::filesystem::copy_file(
                std::filesystem::path(COLOURING_FIXTURES) / "content" / "languages" / "Locale.xml",
                resources_ / "Locale.xml", std::filesystem::copy_options::overwrite_existing);
        engine::RuntimeOptions options;
        options.device.language = device.language;
        options.device.country = device.country;
        options.device.offline = device.offline;
        options.device.network = "wifi";
        options.developmentBuild = device.developmentBuild;
        options.dataFolder = dataFolder_;
        runtime = std::make_unique<TestRuntime>(std::move(options));
        if (!device.firstLaunch)
            MarkFirstLaunchDone(engine::PreferencesOf(game()));
        for (const auto& [key, value] : device.preferences)
            engine::PreferencesOf(game()).SetInt(key, value);
        LocaleManager::Instance();  // the start-up scene's first step
        game::RegisterGameScenes(game().scenes());
        game().scenes().LoadScene(game::kMainSceneIndex);
        if (PADBundleManager* pad = PADBundleManager::Instance.get())
            pad->service = packs;
        RunFor(seconds);
    }

  protected:
    engine::Runtime& game() { return **runtime; }
    void RunFor(double seconds) { game().RunFor(seconds); }
    // Runs frames, with a little real time between them for a loopback server, until `done` (see Waits.h).
    bool RunUntil(const std::function<bool()>& done) { return testsupport::RunUntil(game(), done); }

    // Hands out the pack `name` as loaded once the queue asks for it; bundles asked for before it are refused, so
    // the queue moves on. False when it is never asked for.
    bool Deliver(const std::string& name) {
        for (int round = 0; round < 10; ++round) {
            for (auto& pack : packs->packs) {
                if (pack->done)
                    continue;
                if (pack->name == name) {
                    pack->Deliver();
                    RunFor(0.05);
                    return true;
                }
                pack->Fail(engine::AssetDeliveryErrorCode::BundleUnavailable);
            }
            RunFor(0.2);
        }
        return false;
    }
    // Lets the start-up English pack arrive, as it does early in every first launch.
    void DeliverEnglish() {
        RunFor(0.3);
        Deliver("sound_en");
        RunFor(0.3);
    }

    StackManager& stack() { return *StackManager::Instance; }
    std::string Top() { return stack().GetPeekScreenName(); }
    std::vector<std::string> StackNames() {
        std::vector<std::string> names;
        for (auto& s : stack().GameWindowStack)
            names.push_back(s ? s->name() : "<gone>");
        return names;
    }
    engine::GameObject* TopObject() { return stack().PeekScreen(); }
    template <class T>
    T* TopComponent() {
        engine::GameObject* top = TopObject();
        return top ? top->GetComponent<T>() : nullptr;
    }
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& path) {
        engine::Transform* found = parent ? parent->transform().Find(path) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    static std::string TextAt(engine::GameObject* parent, const std::string& path) {
        engine::GameObject* child = Child(parent, path);
        auto* text = child ? child->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<no text>";
    }
    // A click on a control: nothing when it is switched off or not interactable.
    static void Click(engine::GameObject* control) {
        ASSERT_NE(control, nullptr);
        auto* button = control->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << control->name();
        if (control->activeInHierarchy() && button->IsInteractable())
            button->onClick.Invoke();
    }
    static std::string InterfaceLanguage() {
        LocaleManager* locales = LocaleManager::Existing();
        return locales && locales->currentLocale ? locales->currentLocale->languageLocale : "";
    }
    static std::string Text(const std::string& id, const std::string& code) {
        return LocaleManager::Instance()->GetTextFromIDByLocaleCode(id, code);
    }
    static void OpenGate() { InputController::Instance()->EnableInput(); }

    std::unique_ptr<TestRuntime> runtime;
    std::shared_ptr<ScriptedAssetPackService> packs = std::make_shared<ScriptedAssetPackService>();

  private:
    std::filesystem::path previousResources_;
    std::filesystem::path resources_;
    std::filesystem::path dataFolder_;
    int runs_ = 0;
};

}  // namespace testsupport
