// The garden as a child reaches it, for the garden and room benchmarks: packed bundles, screens made from them, and
// the garden screen pushed over a settled main menu with its entrance run to the end.
#pragma once

#include "MenuStart.h"

#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/Bundle.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Result.h"
#include "engine/core/Runtime.h"
#include "engine/render/RasterWorkers.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/screens/StackManager.h"

namespace bench {

// A packed bundle of the build ("zumpogarden", "zumporoomrewamp"); none when it is missing.
inline std::shared_ptr<const engine::Bundle> PackedBundle(const char* name) {
    auto opened = engine::Bundle::OpenFile(std::filesystem::path(COLOURING_BUNDLES) / name);
    return opened ? std::make_shared<const engine::Bundle>(std::move(*opened)) : nullptr;
}

// A runtime drawing on one core in a fresh data folder named after `name`, its main menu settled.
inline std::unique_ptr<engine::Runtime> StartGardenRuntime(const std::string& name) {
    engine::RasterWorkers::SetThreadCount(1);
    const auto folder = std::filesystem::temp_directory_path() / ("colouring-bench-" + name);
    std::filesystem::remove_all(folder);
    auto runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.dataFolder = folder});
    engine::PreferencesOf(*runtime).SetInt("IsIntroHandhelp", 1);  // a returning child: no hand hint over the garden
    StartMainMenu(*runtime);
    return runtime;
}

// The template `screen` of `bundle` made on the game's canvas, named `name` and pushed on the screen stack.
inline engine::Result<engine::GameObject*> PushBundleScreen(const std::shared_ptr<const engine::Bundle>& bundle,
                                                            const char* screen, const char* name) {
    GameUIController* central = GameUIController::Instance.get();
    if (!bundle || !central || !central->UICanvas)
        return engine::Result<engine::GameObject*>::Fail("no bundle or no canvas");
    auto made = engine::BundleTemplateRegistry::Instance().Instantiate(bundle, screen, &central->UICanvas->transform());
    if (!made)
        return made;
    made.value()->SetName(name);
    if (StackManager* stack = StackManager::Instance.get())
        stack->PushScreen(made.value());
    return made;
}

// The garden screen "NewActivityCC" over the settled menu, its entrance (Zumpo running in, the greeting) over.
inline engine::Result<engine::GameObject*> OpenGarden(engine::Runtime& runtime) {
    auto made = PushBundleScreen(PackedBundle("zumpogarden"), "Screen-5", "NewActivityCC");
    if (made)
        runtime.RunFor(12.0);
    return made;
}

}  // namespace bench
