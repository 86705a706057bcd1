#include "game/scenes/MainScene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UIPlacement.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/screen/GamePlayScreen.h"
#include "game/canvas/stylus/StylusPopUpController.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/LoadingSceneLoadAssets.h"
#include "game/content/PreferedLangugaeController.h"
#include "game/content/ZumpoRoomBundleManager.h"
#include "game/content/download/AWSBundleManager.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/download/PADBundleManager.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/animation/CommonAnimationController.h"
#include "game/core/animation/RainbowTransitionScene.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/core/audio/OneShotClips.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/ScreenSetup.h"
#include "game/core/effects/ParticleSpawner.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/KeyboardNavigationScene.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/profiles/screens/MainScreenUserPopup.h"
#include "game/core/screens/StackManager.h"
#include "game/core/startup/InitController.h"
#include "game/flow/BundleImageHandler.h"
#include "game/grownups/apps/SpotAdsController.h"
#include "game/grownups/worksheets/worksheetController.h"
#include "game/menu/IOSEventManager.h"
#include "game/menu/MainScreen.h"
#include "game/menu/mainscreen/MainScreenTemplate.h"
#include "game/menu/onboarding/OnBoardingTemplate.h"
#include "game/menu/startup/StartupScene.h"

namespace game {
namespace {

// A controller object, switched off until its turn in the start-up order.
template <class T>
T& Controller(const std::string& name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.SetActive(false);
    return object.AddComponent<T>();
}

std::shared_ptr<const engine::AudioClip> BuiltInClip(const char* resourcePath) {
    return audio::LoadClip(resourcePath, "MainScene");
}

engine::AudioSource& Source(engine::GameObject& object, bool loop = false, float volume = 1) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.SetLoop(loop);
    source.SetVolume(volume);
    return source;
}

// The interface sounds and their source.
AudioManager& Audio() {
    auto& audio = Controller<AudioManager>("AudioManager");
    audio.audioSource = &Source(audio.gameObject());
    audio.buttonClickSound = BuiltInClip("Sounds/ButtonClick");
    audio.SwapSound = BuiltInClip("Sounds/SwapSound");
    return audio;
}

// The music source (silent until the controller starts the background music) and the three one-shot sources.
BackgroundMusicController& Music() {
    auto& music = Controller<BackgroundMusicController>("BackgroundMusicController");
    engine::Transform& parent = music.gameObject().transform();
    music.MainMenuMusic = BuiltInClip("Sounds/Music/MainMenuMusic");
    music.GamePlayMusic = BuiltInClip("Sounds/Music/GamePlayMusic");
    music.GiftCollectMusic = BuiltInClip("Sounds/Music/GiftCollectMusic");
    music.RevampMusic = BuiltInClip("Sounds/Music/RevampMusic");
    music.GoodJobMusic = BuiltInClip("Sounds/Music/GoodJobMusic");
    music.RainBowSound = BuiltInClip("Sounds/RainBowSound");
    music.BackgroundSource = &Source(engine::GameObject::Create("BackgroundSource", &parent), true, 0);
    music.BackgroundSource->SetClip(music.MainMenuMusic);
    music._SFX = &Source(engine::GameObject::Create("SFX", &parent));
    music._Motivational = &Source(engine::GameObject::Create("Motivational", &parent));
    music._Vocals = &Source(engine::GameObject::Create("Vocals", &parent));
    return music;
}

// The painting screen's auxiliary capture camera: off until the screen asks for it, and then drawing nothing of
// its own (the capture gives it its layers).
engine::GameObject& CaptureCamera() {
    engine::GameObject& object = engine::GameObject::Create("OtherCamera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetDepth(2);
    camera.SetClearFlags(engine::CameraClearFlags::Depth);
    camera.SetCullingMask(0);
    object.SetActive(false);
    return object;
}

}  // namespace

void BuildMainScene() {
    engine::GameObject& canvas = engine::GameObject::CreateUI("UICanvas");
    canvas.AddComponent<engine::Canvas>();
    // Taps and clicks reach the screens only through the canvas's raycaster.
    canvas.AddComponent<engine::GraphicRaycaster>();
    engine::GameObject& gameplayCanvas = AddCanvasScaling(canvas);
    AddKeyboardNavigation(canvas);

    engine::GameObject& menu = game::mainscreen::BuildMainScreen(canvas).gameObject();

    engine::GameObject& gameplay = game::gameplayscreen::BuildGamePlayScreen(canvas);
    auto& gameplayScreen = *gameplay.GetComponent<GamePlayUI>();

    engine::GameObject& onboarding = BuildOnBoardingHelpPopup(canvas.transform());
    const SceneCameras cameras = AddScreenDetectors(canvas);

    // The start-up order: the central controller first; child profiles, audio and the music controller join
    // after it, in that order.
    auto& central = Controller<GameUIController>("GameUIController");
    central.UICanvas = &canvas;
    central.Rainbow_Animation = &BuildRainbowOverlay(canvas);
    central.ExitToast = gameplayScreen.ExitToast;  // one toast: the gameplay screen's
    central.gameplayCloseTransform_UI = gameplayScreen.gameplayCloseTransform;
    central.GamePlayCanvas = &gameplayCanvas;
    central.mainCamera = &cameras.main->gameObject();
    central.OtherCamera = &CaptureCamera();
    if (engine::GameObject* toast =
            engine::TemplateRegistry::Instantiate("Prefabs/ToastMessage", &canvas.transform())) {
        toast->SetActive(false);
        central.ToastMessage = toast;
    }
    if (engine::GameObject* toast =
            engine::TemplateRegistry::Instantiate("Prefabs/ReportTranslationToast", &canvas.transform())) {
        toast->SetActive(false);
        central.ReportTranslationToast = toast;
    }
    auto& profiles = Controller<MultiUserController>("MultiUserController");
    auto& audio = Audio();
    auto& music = Music();
    auto& input = Controller<InputController>("InputController");
    auto& stack = Controller<StackManager>("StackManager");
    stack.prespawedScreens = {{&menu, true}, {&gameplay, true}};
    stack.onBoardingScreen = &onboarding;
    auto& animation = Controller<CommonAnimationController>("CommonAnimationController");

    // The shared effect pool's publisher: the screens' sparkles, splashes and dust spawn from it, and what goes
    // back waits under it, so it all goes with this scene.
    engine::GameObject::Create("ParticleSpawner").AddComponent<ParticleSpawner>();

    // The direction switch of the right-to-left layout components of this scene.
    engine::GameObject::Create("ArabicLanguageController").AddComponent<ArabicLanguageController>();

    engine::GameObject& sequencer = engine::GameObject::Create("InitController");
    auto& init = sequencer.AddComponent<InitController>();
    init.AllController = {&central.gameObject(), &profiles.gameObject(), &audio.gameObject(),    &music.gameObject(),
                          &input.gameObject(),   &stack.gameObject(),    &animation.gameObject()};

    // The content managers of this scene: the bundle registry (which makes sure the download queue and the
    // start-up loader exist) and the room loader.
    engine::GameObject::Create("AssetBundleManager").AddComponent<AssetBundleManager>();
    engine::GameObject::Create("ZumpoRoomBundleManager").AddComponent<ZumpoRoomBundleManager>();
    engine::GameObject::Create("BundleImageHandler").AddComponent<BundleImageHandler>();
    // The grown-ups area's other apps and printable worksheets.
    engine::GameObject::Create("SpotAdsController").AddComponent<SpotAdsController>();
    engine::GameObject::Create("worksheetController").AddComponent<worksheetController>();
    // The language flow: counts launches and runs the first launch's language check.
    engine::GameObject::Create("PreferedLangugaeController").AddComponent<PreferedLangugaeController>();
    // Watches for a pen, so the stroke modes show their pen hint once.
    engine::GameObject::Create("StylusPopUpController").AddComponent<StylusPopUpController>();
}

void BuildStartupScene() {
    // The languages are loaded first: the locale manager lives for the whole run.
    LocaleManager::Instance();
    // The content managers that live for the whole run, the start-up loader first.
    engine::GameObject::Create("LoadingSceneLoadAssets").AddComponent<LoadingSceneLoadAssets>();
    engine::GameObject::Create("AssetBundleDownloader").AddComponent<AssetBundleDownloader>();
    engine::GameObject::Create("PADBundleManager").AddComponent<PADBundleManager>();
    engine::GameObject::Create("AWSBundleManager").AddComponent<AWSBundleManager>();
    engine::GameObject::Create("IOSEventManager").AddComponent<IOSEventManager>();
    BuildStartupLayout();
}

}  // namespace game
