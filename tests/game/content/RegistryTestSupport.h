// Bundle-registry tests: the download queue over scripted asset packs, the built-in data of data/ (locale list,
// string tables, bundle-name table), the locale manager, and helpers to register bundles and read the language.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/ContentTestSupport.h"
#include "game/content/LoadingSceneLoadAssets.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/locales/LocaleManager.h"
#include "support/BundleFactory.h"

namespace testsupport {

class RegistryTest : public ContentDownloadTest {
  protected:
    void SetUp() override {
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(std::filesystem::path(COLOURING_FIXTURES).parent_path().parent_path() / "data");
        // Too little room for the colour-rain request at start, unless a test gives more.
        runtime->device().freeStorageMb = 100;
        PlaceManagers();
        // The start-up loader counts as present (an object of its name) and its table is read, but it places no
        // requests: the tests place them.
        engine::GameObject::Create("LoadingSceneLoadAssets");
        engine::GameObject& reader = engine::GameObject::Create("TableReader");
        reader.SetActive(false);
        reader.AddComponent<LoadingSceneLoadAssets>().ParseLanguagesBundleNamesXML();
    }
    void TearDown() override {
        if (LocaleManager* locales = LocaleManager::Existing()) {
            EXPECT_TRUE(RunUntil([locales] { return !locales->isLoading(); })) << "the table never arrived";
        }
        LoadingSceneLoadAssets::objLanguagesBundleNames.reset();
        engine::Resources::SetRoot(previousRoot_);
    }

    // The locale manager, started in the language `code` (its table loaded).
    LocaleManager& StartLocales(const std::string& code) {
        engine::PlayerPrefs::SetString(game::prefs::kCurrentLocaleCode, code);
        LocaleManager& locales = *LocaleManager::Instance();
        EXPECT_TRUE(RunUntil([&] { return !locales.isLoading(); })) << "the table never arrived";
        return locales;
    }
    static std::string Language() {
        const LocaleManager* locales = LocaleManager::Existing();
        return locales && locales->currentLocale ? locales->currentLocale->languageLocale : "";
    }

    // The registry on its own object; `active` false leaves it uncreated and unsubscribed (its lookups still work).
    AssetBundleManager& StartRegistry(bool active = true) {
        engine::GameObject& object = engine::GameObject::Create("AssetBundleManager");
        object.SetActive(active);
        return object.AddComponent<AssetBundleManager>();
    }

    // Registers a loaded bundle as the queue would.
    static std::shared_ptr<const engine::Bundle> Register(const std::string& name,
                                                          std::shared_ptr<const engine::Bundle> bundle = nullptr) {
        if (!bundle)
            bundle = MakeBundle(name, {{"readme.txt", TextBytes(name)}});
        auto record = std::make_shared<AssetInfo>(name);
        record->myAsset = bundle;
        record->Status = MyAssetBundleStatus::Downloaded;
        AssetBundleManager::dictDownloadedBundles[name] = record;
        return bundle;
    }

    // Delivers the pack being fetched and runs until its request has ended.
    void DeliverCurrent(std::shared_ptr<const engine::Bundle> bundle = nullptr) {
        ASSERT_FALSE(packs->packs.empty());
        auto& pack = packs->last();
        if (!bundle)
            bundle = MakeBundle(pack.name, {{"readme.txt", TextBytes(pack.name)}});
        pack.Deliver(std::move(bundle));
        const size_t before = finished.size();
        EXPECT_TRUE(RunUntil([&] { return finished.size() > before; })) << pack.name << " never finished";
        runtime->RunFor(0.15);  // the queue's pause after the request
    }

  private:
    std::filesystem::path previousRoot_;
};

}  // namespace testsupport
