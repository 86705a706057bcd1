/*
 * Builds the chooser's picture cards and the plus symbol put on the new-drawing card. BuildCard
 * nests the visible parts under one pressable "Image", so that squeezing this object moves them
 * together while the card itself keeps its size. Other code finds the parts by name; the delete
 * mode, for one, looks up "Image/btn-green". The cards share a single press controller, and their
 * resizable parts each carry a ModifySize with the common scale.
 */
#include "game/flow/chooser/ChooserCards.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ViewportVisibility.h"
#include "game/content/rtl/ReadingDirection.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/SelectPicturePopup.h"
#include "game/flow/chooser/LoadSelectPictureImage.h"
#include "game/flow/chooser/ModifySize.h"

namespace game::chooser {

namespace {

using engine::Placement;
using namespace game::screenkit;

// The press: a quick squeeze of the card's face.
std::shared_ptr<engine::AnimatorController> PressAnimation() {
    // Built on the first call and shared by the cards that follow. The clips' empty path means the
    // object that carries the animator.
    static std::shared_ptr<engine::AnimatorController> states = [] {
        auto idle = std::make_shared<engine::AnimationClip>("ChooserCard_Idle", 1.0f);
        idle->AddCurve("", engine::AnimatedProperty::ScaleX, engine::AnimationCurve::Linear(0, 1, 1, 1));
        idle->AddCurve("", engine::AnimatedProperty::ScaleY, engine::AnimationCurve::Linear(0, 1, 1, 1));
        auto pressed = std::make_shared<engine::AnimationClip>("ChooserCard_Pressed", 0.24f);
        engine::AnimationCurve squeeze;
        squeeze.AddKey(0, 1);
        squeeze.AddKey(0.1f, 0.92f);
        // Back to 1 at the clip's full length of 0.24 s, so the return to Idle, which holds 1,
        // shows no jump.
        squeeze.AddKey(0.24f, 1);
        pressed->AddCurve("", engine::AnimatedProperty::ScaleX, squeeze);
        pressed->AddCurve("", engine::AnimatedProperty::ScaleY, squeeze);
        auto controller = std::make_shared<engine::AnimatorController>("ChooserCard");
        controller->AddTrigger("Pressed");
        controller->AddState("Idle", idle);
        controller->AddState("Pressed", pressed);
        controller->AddTransition("Idle", "Pressed").If("Pressed");
        // Exit time 1 lets the squeeze play to its end before the state changes.
        controller->AddTransition("Pressed", "Idle").ExitTime(1.0f);
        return controller;
    }();
    return states;
}

// Adds the size component with the shared scale. The caller then sets one flag on it to say which
// part of the card it is.
ModifySize& Sized(engine::GameObject& element) {
    auto& size = element.AddComponent<ModifySize>();
    size.scale = kCardScale;
    return size;
}

}  // namespace

engine::GameObject& BuildCard(engine::GameObject& content, SelectPicturePopup& chooser, bool drawing) {
    // Here `drawing` changes nothing but the name; both kinds start at 267.5 by 175 and with the
    // same parts.
    engine::GameObject& card = engine::AddUIObject(content, drawing ? "Template_other" : "Template",
                                                   Placement::Centre({kCardWidth, kCardHeight}, {}));
    engine::GameObject& image = engine::AddUIObject(card, "Image", Placement::Centre({kCardWidth, kCardHeight}));
    Fill(image, {1, 1, 1, 0}, true);  // the whole card answers a tap
    engine::Button& button = image.AddComponent<engine::Button>();
    // The look of a press comes from the animator, so the button's own transition is off.
    button.SetTransition(engine::Selectable::Transition::None);
    image.AddComponent<engine::Animator>(PressAnimation());
    Bind(button, chooser, &SelectPicturePopup::OnPictureButtonClick);
    Sized(image).Image = true;

    // The frame stands out a little around the card; the thumbnail fills the card.
    engine::GameObject& bg = engine::AddUIObject(image, "bg", Placement::Centre({248 * kCardScale, 176 * kCardScale}));
    button.SetTargetGraphic(&Art(bg, art::kTile, art::kTileBorder));
    Sized(bg).BG = true;
    engine::GameObject& picture =
        engine::AddUIObject(image, "Img_Picture", Placement::Centre({kCardWidth, kCardHeight}));
    picture.AddComponent<engine::RawImage>().SetColor({1, 1, 1, 1});
    Sized(picture).IMg_Picture = true;

    // The negative offset pushes the mark out past the corner. The mark and the tick take opposite
    // corners, and both swap sides for right-to-left reading.
    engine::GameObject& alert =
        engine::AddUIObject(image, "Alert", game::rtl::Reading(Placement::TopRight({-14, -14}, {64, 64})));
    Art(alert, "Art/Chooser/NewMark");
    alert.SetActive(false);
    engine::GameObject& tick =
        engine::AddUIObject(image, "btn-green", game::rtl::Reading(Placement::TopLeft({-10, -10}, {60, 60})));
    Art(tick, art::kCheckBoxTicked);
    tick.SetActive(false);
    engine::GameObject& loading = engine::AddUIObject(image, "Loading", Placement::Centre({64, 64}, {}));
    Art(loading, "Art/Chooser/Loading");

    auto& loader = card.AddComponent<LoadSelectPictureImage>();
    // The loader gets direct references to the picture it fills and to the loading sign, so it
    // does not depend on their names.
    loader.Img_Picture = picture.GetComponent<engine::RawImage>();
    loader.Loading = &loading;
    card.AddComponent<engine::ViewportVisibility>();
    // Whoever fills the card must activate it; a template stays hidden in the grid.
    card.SetActive(false);
    return card;
}

// Adds a new symbol on each call without looking for an earlier one, so call it once per card. A
// card without an "Image" is left alone.
void AddPlusSymbol(engine::GameObject& card, bool glow) {
    engine::Transform* image = card.transform().Find("Image");
    if (!image)
        return;
    engine::GameObject& plus = engine::AddUIObject(image->gameObject(), glow ? "GlowplusIcon" : "plusIcon",
                                                   Placement::Centre({120, 120}, {0, 13}));
    Art(plus, glow ? "Art/Chooser/PlusGlow" : "Art/Chooser/Plus");
    plus.SetActive(true);
}

}  // namespace game::chooser
