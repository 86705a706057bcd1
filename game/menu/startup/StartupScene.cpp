/*
 * Builds the whole start-up scene in code: cameras, one canvas with stage, intro, splash and
 * loading bar, then the components that run them. Objects come first and the references between
 * them are filled in afterwards. The loading controller is created inactive and switched on as the
 * last step, when everything it points to exists. From then on the intro and the logo animation
 * both report their end to that controller.
 */
#include "game/menu/startup/StartupScene.h"
#include "game/core/audio/OneShotClips.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/ui/ScreenKit.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/startup/EnableLogo.h"
#include "game/menu/startup/Intro_Video_Friends.h"
#include "game/menu/startup/LoadingCanvasAdjust.h"
#include "game/menu/startup/LoadingRotation.h"

namespace game {
namespace {

using engine::Placement;
using engine::Vector2;

constexpr float kReferenceAspect = 1136.0f / 640.0f;
// The characters are drawn larger than their skeleton units: the intro's own scales (0.3 to 0.37) are kept.
constexpr float kFriendsScale = 1.8f;
constexpr Vector2 kFriendsArea{1136.0f / kFriendsScale, 640.0f / kFriendsScale};
// The logo's animation: it pops in, bobs, and its end counts as the intro's end (after the bar's latest load).
constexpr float kLogoAppears = 0.5f;
constexpr float kLogoAnimationSeconds = 12.5f;

// Creates a camera on its own object; lower depths draw first.
engine::Camera& Camera(const std::string& name, float depth, engine::Color background) {
    engine::GameObject& object = engine::GameObject::Create(name);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetDepth(depth);
    camera.SetBackgroundColor(background);
    return camera;
}

// One character standing on the stage: its skeleton's origin (between its feet) at `at` above the bottom.
engine::SkeletonGraphic& Character(engine::GameObject& parent, const std::string& name, const std::string& sheet,
                                   Vector2 at) {
    // Anchor and pivot are both bottom centre, so `at` counts from the middle of the parent's
    // lower edge, and x = 0 is the centre of the stage.
    engine::GameObject& object =
        engine::AddUIObject(parent, name, Placement{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, at, {280, 380}});
    auto& skeleton = object.AddComponent<engine::SkeletonGraphic>();
    // A missing sheet is logged; the character then stays empty and its steps are skipped.
    (void)skeleton.InitializeFromResource("Art/Characters/" + sheet + "/" + sheet);
    // Idle loops until Intro_Video_Friends clears the tracks and sets the intro animation.
    skeleton.startingAnimation = "Idle";
    skeleton.startingLoop = true;
    return skeleton;
}

// A point without size, on the same bottom-centre origin as the characters, so both sets of
// positions can be compared directly.
engine::Transform& Anchor(engine::GameObject& parent, const std::string& name, Vector2 at) {
    return engine::AddUIObject(parent, name, Placement{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, at, {0, 0}}).transform();
}

engine::Image& Picture(engine::GameObject& parent, const std::string& name, const Placement& placement) {
    engine::GameObject& object = engine::AddUIObject(parent, name, placement);
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor({1, 1, 1, 0});  // empty until the second variant gives it its picture
    image.SetPreserveAspect(true);
    return image;
}

// Builds the clip in code, with its curves aimed at the child named "Logo" under the animator's
// object. Renaming that child means changing the curve paths too.
std::shared_ptr<engine::AnimatorController> LogoAnimation() {
    auto clip = std::make_shared<engine::AnimationClip>("Logo_Intro", kLogoAnimationSeconds);
    // Scale stays 0 until 0.5 s, overshoots to 1.12 at 0.8 s and settles at 1 at 1.0 s. X and Y
    // share the curve, so the logo keeps its proportions.
    engine::AnimationCurve pop({{0, 0}, {kLogoAppears, 0}, {kLogoAppears + 0.3f, 1.12f}, {kLogoAppears + 0.5f, 1}});
    clip->AddCurve("Logo", engine::AnimatedProperty::ScaleX, pop);
    clip->AddCurve("Logo", engine::AnimatedProperty::ScaleY, pop);
    // The bob waits until 1.5 s, after the pop has settled, rises by 6 at 2.5, 4.5 and 6.5 s, then
    // rests from 7.5 s to the end.
    engine::AnimationCurve bob({{0, 0},
                                {1.5f, 0},
                                {2.5f, 6},
                                {3.5f, 0},
                                {4.5f, 6},
                                {5.5f, 0},
                                {6.5f, 6},
                                {7.5f, 0},
                                {kLogoAnimationSeconds, 0}});
    clip->AddCurve("Logo", engine::AnimatedProperty::AnchoredY, bob);
    // Event names must equal the messages registered in EnableLogo::Awake(). The first fires while
    // the scale is still 0, so the logo becomes active unseen and then grows.
    clip->AddEvent(kLogoAppears, "EnableLogoImage");
    clip->AddEvent(kLogoAnimationSeconds, "AnimationFinish");
    auto states = std::make_shared<engine::AnimatorController>("LogoAnimation");
    states->AddState("Logo_Intro", clip);
    return states;
}

}  // namespace

void BuildStartupLayout() {
    // Black bands behind the letterboxed camera, which clears to the sky.
    engine::Camera& bars = Camera("LetterBox", -100, {0, 0, 0, 1});
    // With an empty culling mask this camera draws no objects and just clears to black; its depth
    // of -100 puts it before the main camera.
    bars.SetCullingMask(0);
    // Stays off until LoadingCanvasAdjust finds a screen shape that needs bands.
    bars.gameObject().SetActive(false);
    engine::Camera& camera = Camera("Main Camera", 0, game::screenkit::kSky);
    camera.gameObject().SetTag("MainCamera");

    engine::GameObject& canvasObject = engine::GameObject::CreateUI("LoadingCanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    // The canvas is tied to the main camera, so narrowing that camera's viewport letterboxes the
    // interface as well.
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // A match of 1 scales by screen height alone, so wider screens gain room at the sides and
    // element sizes stay the same.
    scaler.SetMatchWidthOrHeight(1);

    // Canvas children are added from back to front: stage, intro, splash, then caption and bar.
    // The splash can therefore cover the intro while the loading display stays visible.
    engine::GameObject& stage = engine::AddUIObject(canvasObject, "Stage", Placement::Centre({1136, 640}));
    game::screenkit::Art(stage, "Art/Startup/Stage");
    // The reference aspect of 1.775 is passed on so the picture can cover its parent without
    // changing shape.
    stage.AddComponent<game::screenkit::CoverParent>().aspect = kReferenceAspect;

    // The intro: the friends on the stage, the second variant's anchors and pictures.
    engine::GameObject& introObject = engine::AddUIObject(canvasObject, "Intro_Video_Friends", Placement::Stretch());
    auto& intro = introObject.AddComponent<Intro_Video_Friends>();
    intro.image1 = &Picture(introObject, "image1", Placement::Centre({170, 220}, {0, 150}));
    intro.image2 = &Picture(introObject, "image2", Placement::Centre({130, 170}, {240, 150}));
    intro.image3 = &Picture(introObject, "image3", Placement{{1, 0}, {1, 0}, {1, 0}, {-16, 8}, {200, 134}});
    // These paths have no effect in the first variant; PlayIntro() loads them into the pictures
    // when videoId is 2.
    intro.obj1 = "Art/Startup/Intro2_Balloons";
    intro.obj2 = "Art/Startup/Intro2_Kite";
    intro.obj3 = "Art/Startup/Intro2_Flowers";
    engine::GameObject& friends = engine::AddUIObject(introObject, "Friends", Placement::Centre(kFriendsArea));
    // Scaling the group keeps the characters' own scales free for PlayIntro(), which overwrites
    // them.
    friends.transform().SetLocalScale({kFriendsScale, kFriendsScale, 1});
    // First variant from left to right: Wombo, Zumpo, Tiko, Mirri. The outer pair stands at 235 x
    // 1.8 = 423 from the centre, inside the half width of 568.
    intro._SpineWombo = &Character(friends, "Wombo", "Wombo", {-235, 92});
    intro._SpineLion = &Character(friends, "Zumpo", "Lion", {-80, 92});
    intro._SpineTiko = &Character(friends, "Tiko", "Rabbit", {80, 92});
    intro._SpineMiri = &Character(friends, "Mirri", "Mirri", {235, 92});
    // Second variant's places from left to right. PlayIntro() fills them with Tiko, Mirri, Wombo
    // and Zumpo; the inner pair stands 24 units higher than the outer.
    intro.Char_1 = &Anchor(friends, "Char_1", {-230, 96});
    intro.Char_2 = &Anchor(friends, "Char_2", {-78, 120});
    intro.Char_3 = &Anchor(friends, "Char_3", {78, 120});
    intro.Char_4 = &Anchor(friends, "Char_4", {230, 96});
    auto& source = introObject.AddComponent<engine::AudioSource>();
    // PlayIntro() chooses the clip first and then starts the source itself.
    source.playOnAwake = false;
    intro.audioSource = &source;
    intro.Intro_Video_ZumpoTiko = game::audio::LoadClip("Sounds/Intro/Intro_Video_ZumpoTiko", "StartUp");
    intro.Intro_Video_WomboMiri = game::audio::LoadClip("Sounds/Intro/Intro_Video_WomboMiri", "StartUp");

    // The logo in the top corner, shown by its animation's first event; the animation runs with the intro.
    engine::GameObject& logoHolder =
        engine::AddUIObject(introObject, "LogoAnimation", Placement::TopLeft({24, 16}, {240, 174}));
    // The logo fills a holder that carries the corner position, so the animated height and scale
    // are relative to that corner.
    engine::GameObject& logo = engine::AddUIObject(logoHolder, "Logo", Placement::Stretch());
    game::screenkit::Art(logo, "Art/Startup/Logo").SetPreserveAspect(true);
    // Just the child is switched off; the holder stays active so its animator can run and deliver
    // the event that shows the logo.
    logo.SetActive(false);

    engine::GameObject& splash = engine::AddUIObject(canvasObject, "SplashImage", Placement::Centre({1136, 640}));
    game::screenkit::Art(splash, "Art/Startup/Splash");
    splash.AddComponent<game::screenkit::CoverParent>().aspect = kReferenceAspect;

    // The caption on a light pill along the bottom, the spinner at its start, and the bar above it.
    engine::GameObject& pill = engine::AddUIObject(canvasObject, "CaptionPill", Placement::Bottom(18, {440, 68}));
    game::screenkit::Art(pill, "Art/Startup/BarTrack", {26, 20, 26, 20});
    // The centred pivot lets LoadingRotation turn the picture on the spot. It spans 19 to 73
    // across the pill, clear of the caption's inset of 84.
    engine::GameObject& spinner =
        engine::AddUIObject(pill, "Spinner", Placement{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {46, 2}, {54, 54}});
    game::screenkit::Art(spinner, "Art/Startup/Spinner");
    spinner.AddComponent<LoadingRotation>();
    engine::Text& caption = game::screenkit::Label(pill, "txtLoadingScreen", "Loading...", 30,
                                                   Placement::Stretch(84, 8, 24, 4), engine::TextAnchor::MiddleCenter);
    caption.SetFontStyle(engine::FontStyle::Bold);

    engine::GameObject& bar = engine::AddUIObject(canvasObject, "LoadingBar", Placement::Bottom(98, {560, 52}));
    game::screenkit::Art(bar, "Art/Startup/BarTrack");
    engine::GameObject& fillObject = engine::AddUIObject(bar, "PercentageFill", Placement::Stretch());
    engine::Image& fill = game::screenkit::Art(fillObject, "Art/Startup/BarFill");
    // Progress shows by revealing part of the full-width picture from origin 0, so its art isn't
    // squeezed at low values.
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill.SetFillOrigin(0);
    fill.SetFillAmount(0);
    engine::Text& percentage =
        game::screenkit::Label(bar, "txtPercentage", "0%", 26, Placement::Stretch(), engine::TextAnchor::MiddleCenter);
    percentage.SetFontStyle(engine::FontStyle::Bold);
    // The bar starts hidden, with 0% and an empty fill already in place for when it is shown.
    bar.SetActive(false);

    engine::GameObject& controllerObject = engine::GameObject::Create("LoadingScreen");
    controllerObject.SetActive(false);  // enabled once its references are set
    auto& controller = controllerObject.AddComponent<LoadingScreen>();
    controller.txtLoadingScreen = &caption;
    controller.txtPercentage = &percentage;
    controller.PercentageFill = &fill;
    controller.objIntro_Video_Friends = &intro;
    controller.SplashImage = &splash;
    // The link goes both ways: the controller gets the intro to run, and the intro needs the
    // controller to report the lion's end.
    intro._LoadingScreen = &controller;
    // The flag is static and outlives the scene's objects, so it keeps its old value unless set
    // here.
    LoadingScreen::isSplashImageActive = true;  // a fresh scene shows its splash again

    // Added before the animator, so the event receiver and its references are in place when the
    // clip starts.
    auto& logoEvents = logoHolder.AddComponent<EnableLogo>();
    logoEvents.logo = &logo;
    logoEvents.AnimationController = &controller;
    logoHolder.AddComponent<engine::Animator>(LogoAnimation());

    engine::GameObject& adjustObject = engine::GameObject::Create("LoadingCanvasAdjust");
    auto& adjust = adjustObject.AddComponent<LoadingCanvasAdjust>();
    // Measured by AspectHandler(); the intro stretches over the canvas, so its rectangle follows
    // the canvas shape.
    adjust.IntroRect = introObject.rectTransform();
    adjust.bars = &bars.gameObject();
    adjust.splashImage = &splash;
    adjust.sceneCamera = &camera;
    // The lion's skeleton is the Zumpo object here. Both characters were created above, so these
    // dereferences hold; moving this block before the intro would break them.
    adjust.Zumpo = &intro._SpineLion->gameObject();
    adjust.Tiko = &intro._SpineTiko->gameObject();
    // Must stay last: enabling earlier would start the controller with references still empty.
    controllerObject.SetActive(true);
}

}  // namespace game
