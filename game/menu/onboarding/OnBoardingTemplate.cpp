/*
 * Builds the popup's object tree under an inactive root: ground, pages, button panel, close button
 * and logo, in an order that also decides what is drawn over what. Small builders make one page,
 * character, confetti layer or button each, and BuildOnBoardingHelpPopup joins them and hands the
 * popup and layout components the parts they work on. Several strings are shared with other
 * components and have to change together: the page names, "Icon", "iconDisable", the confetti
 * event and the idle animations.
 */
#include "game/menu/onboarding/OnBoardingTemplate.h"
#include "game/core/audio/OneShotClips.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/ui/ScreenKit.h"
#include "game/menu/OnBoardingHelpPopup.h"
#include "game/menu/onboarding/OnBoardAnimation.h"
#include "game/menu/onboarding/OnBoardingAdjustText.h"
#include "game/menu/onboarding/OnboardingCharacters.h"
#include "game/menu/onboarding/OnboardingConfettiSpawn.h"
#include "game/menu/onboarding/OnboardingDefaultTextUpdater.h"
#include "game/menu/story/OurStoryEntry.h"

using game::OurStoryEntry;
using game::PageName;

namespace game {
namespace {

using engine::Placement;
using engine::Vector2;
using namespace game::screenkit;

constexpr float kContentWidth = 760;
constexpr float kContentHeight = 430;

// A localised label that can shrink to fit its box. The adjuster turns best fit off for English,
// which keeps the given size, and on for other languages.
engine::Text& PageText(engine::GameObject& parent, const std::string& name, const std::string& id, float size,
                       const Placement& placement, bool bold = false) {
    engine::Text& text = LocalisedLabel(parent, name, id, size, placement);
    if (bold)
        text.SetFontStyle(engine::FontStyle::Bold);
    // The given size is also the upper limit, so best fit can shrink a text but never enlarge it.
    // What still doesn't fit at the smallest size is cut off by Truncate.
    text.SetResizeTextMaxSize(static_cast<int>(size));
    text.SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
    text.gameObject().AddComponent<OnBoardingAdjustText>().isBestFitChange = true;
    return text;
}

struct PageTexts {
    const char* title;
    const char* body1;
    const char* body2;  // empty on the story page, which has one body "Body"
    const char* bottom;
};

// One page: the content panel with its title band, picture, texts and bottom box.
engine::GameObject& Page(engine::GameObject& container, EnumOnBoardingHelp which, const std::string& picture,
                         const PageTexts& texts, float contentX) {
    engine::GameObject& page = engine::AddUIObject(container, PageName(which), Placement::Stretch());
    engine::GameObject& content =
        Panel(page, "ScreenContent", Placement::Centre({kContentWidth, kContentHeight}, {contentX, 40}));
    engine::GameObject& band = engine::AddUIObject(content, "TittlePatti", Placement::Top(0, {kContentWidth, 92}));
    Art(band, art::kPanelHeader, art::kPanelBorder);
    engine::GameObject& holder = engine::AddUIObject(band, "Holder", Placement::Stretch(30, 8, 30, 8));
    PageText(holder, "txt", texts.title, 40, Placement::Stretch(), true);

    // The picture covers x -360 to -80 and the texts below -50 to 350, which leaves 30 units
    // between them inside a panel that reaches from -380 to 380.
    engine::GameObject& art = engine::AddUIObject(content, "Picture", Placement::Centre({280, 214}, {-220, -8}));
    Art(art, picture).SetPreserveAspect(true);
    engine::GameObject& pop = art;
    auto& popIn = pop.AddComponent<OnBoardAnimation>();
    popIn.OldScale = {0.8f, 0.8f, 1};
    popIn.FirstTab = which == EnumOnBoardingHelp::OurImpactTab;

    // Looks at the first character, so body2 must be an empty string, not null, for a single body.
    // That body is 210 high and covers the room of the two 100 high ones.
    if (*texts.body2) {
        PageText(content, "Body_1", texts.body1, 30, Placement::Centre({400, 100}, {150, 48}));
        PageText(content, "Body_2", texts.body2, 30, Placement::Centre({400, 100}, {150, -56}));
    } else {
        PageText(content, "Body", texts.body1, 30, Placement::Centre({400, 210}, {150, -4}));
    }
    engine::GameObject& box =
        engine::AddUIObject(content, "Bottom box", Placement::Bottom(20, {kContentWidth - 80, 58}));
    Art(box, art::kTile, art::kTileBorder).SetColor(kWarm);
    engine::GameObject& boxHolder = engine::AddUIObject(box, "Holder", Placement::Stretch(20, 6, 20, 4));
    engine::Text& bottom = PageText(boxHolder, "txt", texts.bottom, 26, Placement::Stretch(), true);
    // A heart beside the English line (other languages say more and need the room).
    engine::GameObject& icon = engine::AddUIObject(bottom.gameObject(), "Icon",
                                                   Placement{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {26, 0}, {36, 36}});
    // OnBoardingAdjustText checks only child 0 for the name "Icon"; in any other place the icon
    // would stay visible in every language.
    icon.transform().SetAsFirstSibling();
    Art(icon, "Art/Kit/IconStar").SetPreserveAspect(true);
    // Celebration and Confetti add their objects to the page after this, while it is already off.
    page.SetActive(false);
    return page;
}

// A celebrating character standing on the ground beside the content panel.
void Celebration(engine::GameObject& page, bool lion, float x) {
    // The holder is there for the scale pulse: OnboardingCharacters::OnEvent tweens the skeleton's
    // parent to 1.1 and back to 1. The 0.8 size and the rabbit's mirroring sit on the child, so
    // the pulse can't overwrite them. Both pivots are at the bottom centre, which keeps the feet
    // on the ground while the size changes.
    engine::GameObject& holder = engine::AddUIObject(page, lion ? "ZumpoHolder" : "TikoHolder",
                                                     Placement{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, 70}, {260, 340}});
    engine::GameObject& object =
        engine::AddUIObject(holder, "Skeleton", Placement{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {260, 340}});
    auto& skeleton = object.AddComponent<engine::SkeletonGraphic>();
    const std::string sheet = lion ? "Lion" : "Rabbit";
    (void)skeleton.InitializeFromResource("Art/Characters/" + sheet + "/" + sheet);  // a failure is logged
    // Has to equal NamesFor(lion).idle: OnComplete counts the loops of that name, and the fourth
    // one starts the first celebration. With another name the character would never leave its
    // starting loop.
    skeleton.startingAnimation = lion ? "Idle" : "500minllion/TK_N_500M_Idle";
    skeleton.startingLoop = true;
    const float scale = 0.8f;
    object.transform().SetLocalScale({lion ? scale : -scale, scale, 1});  // the rabbit faces the panel
    auto& celebration = object.AddComponent<OnboardingCharacters>();
    celebration.skeletonAnimation = &skeleton;
    celebration.isZumpo = lion;
    // The laugh plays when the return from pointing ends, the clap when pointing starts.
    celebration.laugh = game::audio::LoadClip("Sounds/Mascot/LionLaugh", "OnBoardingHelpPopup");
    celebration.yeah = game::audio::LoadClip("Sounds/Mascot/Clap", "OnBoardingHelpPopup");
}

// Confetti over the first page, shown by an event of its animation.
void Confetti(engine::GameObject& page) {
    // The animator sits on the spawner and its curves address the child by the name "Confetti", so
    // the child can't be renamed alone.
    engine::GameObject& spawner = engine::AddUIObject(page, "ConfettiSpawner", Placement::Stretch());
    engine::GameObject& confetti = engine::AddUIObject(spawner, "Confetti", Placement::Top(0, {1136, 460}));
    Art(confetti, "Art/Onboarding/Confetti");
    // Stays hidden until the clip's event at 0.6 seconds switches it on.
    confetti.SetActive(false);
    auto& spawn = spawner.AddComponent<OnboardingConfettiSpawn>();
    spawn.Confetti = &confetti;
    spawn.audioClip = game::audio::LoadClip("Sounds/Mascot/Jump", "OnBoardingHelpPopup");
    auto clip = std::make_shared<engine::AnimationClip>("Confetti", 3.0f);
    // The name under which OnboardingConfettiSpawn::Awake registers its handler. The fall below
    // starts at the same moment, so the confetti appears at the top of its path.
    clip->AddEvent(0.6f, "ConfettiAnimationEvent");
    // Falls 200 units in 2.4 seconds, at an even speed.
    clip->AddCurve("Confetti", engine::AnimatedProperty::AnchoredY,
                   engine::AnimationCurve::Linear(0.6f, 60, 3.0f, -140));
    // Opaque up to 2.2 seconds, then faded out over the last 0.8 of the fall.
    clip->AddCurve("Confetti", engine::AnimatedProperty::ColorA,
                   engine::AnimationCurve({{0, 1}, {2.2f, 1}, {3.0f, 0}}));
    auto states = std::make_shared<engine::AnimatorController>("Confetti");
    states->AddState("Confetti", clip);
    spawner.AddComponent<engine::Animator>(states);
    spawner.transform().SetAsFirstSibling();  // falls behind the content panel, never over its texts
}

// A round page button bound to a handler of the popup. Each one carries a hidden "iconDisable"
// child, the grey disc that marks it as unavailable.
engine::GameObject& PageButton(engine::GameObject& panel, const std::string& name, const std::string& icon, Vector2 at,
                               OnBoardingHelpPopup& popup, void (OnBoardingHelpPopup::*handler)(engine::GameObject*)) {
    engine::Button& button = IconButton(panel, name, Placement::Centre({96, 96}, at), icon);
    engine::GameObject& disabled = engine::AddUIObject(button.gameObject(), "iconDisable", Placement::Stretch());
    Art(disabled, "Art/Kit/ButtonRoundDisabled").SetPreserveAspect(true);
    disabled.transform().SetAsFirstSibling();  // under the arrow, which then reads as greyed out
    disabled.SetActive(false);
    Bind(button, popup, handler);
    return button.gameObject();
}

}  // namespace

engine::GameObject& BuildOnBoardingHelpPopup(engine::Transform& parent) {
    engine::GameObject& root = Backdrop(&parent, "OnBoardingHelpPopup");
    // Switched off before anything is added, because the components below get their fields only
    // after AddComponent; they shouldn't run half filled.
    root.SetActive(false);
    auto& popup = root.AddComponent<OnBoardingHelpPopup>();
    // The same two pictures the dots get below: whiteDOT marks the current page, GreenDOT the
    // others.
    popup.whiteDOT = art::kPageDotActive;
    popup.GreenDOT = art::kPageDot;

    // Anchored along the whole bottom edge. The height 177 is the one LayoutFor gives for wide
    // screens; OnboardingDefaultTextUpdater replaces it on squarer ones.
    engine::GameObject& ground =
        engine::AddUIObject(root, "Ground", Placement{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 177}});
    Art(ground, "Art/Onboarding/Ground");

    engine::GameObject& container = engine::AddUIObject(root, "screenContainer", Placement::Stretch());
    popup.screenContainer = &container;
    // Moved 110 to the right to make room for the lion: the panel starts at x -270, and the lion's
    // holder at -450 ends at -320.
    engine::GameObject& impact = Page(
        container, EnumOnBoardingHelp::OurImpactTab, "Art/Onboarding/Impact",
        {"txtOnboardImpactTitle", "txtOnboardImpactBody1", "txtOnboardImpactBody2", "txtOnboardImpactBottom"}, 110);
    Celebration(impact, true, -450);
    Confetti(impact);
    // No character stands here, so the panel is centred. The empty third text selects the single
    // body.
    engine::GameObject& story = Page(container, EnumOnBoardingHelp::OurstoryTab, "Art/Onboarding/Story",
                                     {"txtOnboardStoryTitle", "txtOnboardStoryBody", "", "txtOnboardStoryBottom"}, 0);
    // The mirror case: moved 110 to the left, the panel ends at x 270, and the rabbit's holder at
    // 420 starts at 290.
    engine::GameObject& parents =
        Page(container, EnumOnBoardingHelp::ForParentsTab, "Art/Onboarding/Parents",
             {"txtOnboardParentsTitle", "txtOnboardParentsBody1", "txtOnboardParentsBody2", "txtOnboardParentsBottom"},
             -110);
    Celebration(parents, false, 420);
    OurStoryEntry::Add(parents, Placement::Centre({250, 72}, {420, 150}));  // above the rabbit

    engine::GameObject& panel = engine::AddUIObject(root, "BottomButtonPanel", Placement::Bottom(22, {560, 100}));
    popup.BottomButtonPanel = &panel.transform();
    engine::GameObject& prev = PageButton(panel, "btnPrev", "Art/Kit/IconArrowLeft", {-220, 0}, popup,
                                          &OnBoardingHelpPopup::onPreviousButtonclick);
    // On the first page there is nothing to go back to.
    prev.transform().Find("iconDisable")->gameObject().SetActive(true);
    // Only the button's own image turns transparent; the object stays active, so the grey disc and
    // the arrow on it remain in place.
    prev.GetComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    prev.GetComponent<engine::Button>()->SetInteractable(false);
    PageButton(panel, "btnNext", "Art/Kit/IconArrowRight", {220, 0}, popup, &OnBoardingHelpPopup::onNextButtonClick);
    // One dot for each value of EnumOnBoardingHelp, stored in page order, so a new page needs
    // another dot here. They stand at x -52, 0 and 52, 18 units apart at a width of 34.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& dot =
            engine::AddUIObject(panel, "Dot" + std::to_string(i), Placement::Centre({34, 34}, {(i - 1) * 52.0f, 0}));
        popup.dots.push_back(&Art(dot, i == 0 ? art::kPageDotActive : art::kPageDot));
    }

    engine::Button& close = CloseButton(root, "closeButtonIcon", Placement::TopRight({28, 24}, {96, 96}));
    Bind(close, popup, &OnBoardingHelpPopup::closeButton);
    // Starts hidden. The popup and the layout component below both hold this same object.
    close.gameObject().SetActive(false);
    popup.closeButtonIcon = &close.gameObject();

    // Placed by its centre, 96 below the top edge, so at 150 high it covers 21 to 171 units from
    // the top.
    engine::GameObject& logo =
        engine::AddUIObject(root, "imgLogo", Placement{{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -96}, {240, 150}});
    Art(logo, "Art/Startup/Logo").SetPreserveAspect(true);
    popup.imgLogo = logo.rectTransform();

    // Belongs on the root because Apply takes the aspect ratio from the rectangle of its own
    // object, and the root is the full backdrop. Parts that aren't assigned yet are skipped.
    auto& layout = root.AddComponent<OnboardingDefaultTextUpdater>();
    layout.OurImpactTab = &impact;
    layout.OurstoryTab = &story;
    layout.ForParentsTab = &parents;
    layout.Ground = &ground;
    layout.closeButton = &close.gameObject();
    return root;
}

}  // namespace game
