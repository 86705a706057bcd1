// The screen template "Prefabs/UIScreens/ArtGalleryDisplayImgae": over the dimmed gallery, the picture at full size
// in its frame, the close cross, the grown-ups' share and print buttons beside it (each held for 3.5 s) and the
// view's own hold panel.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/ArtGalleryDisplayImgae.h"
#include "game/flow/hold/HoldPress.h"

using game::HoldButtonEvents;

namespace {

using engine::Placement;
using namespace game::screenkit;

// A round button whose pointer down and up reach the view.
engine::Button& HoldButton(engine::GameObject& parent, ArtGalleryDisplayImgae& view, const std::string& name,
                           engine::Vector2 at, const std::string& icon, void (ArtGalleryDisplayImgae::*down)(),
                           void (ArtGalleryDisplayImgae::*up)(),
                           void (ArtGalleryDisplayImgae::*click)(engine::GameObject*)) {
    engine::Button& button = IconButton(parent, name, Placement::Centre({120, 120}, at), icon, art::kRoundBlue);
    auto& events = button.gameObject().AddComponent<HoldButtonEvents>();
    engine::Ref<ArtGalleryDisplayImgae> self = &view;
    // The lambda copies the weak reference and the member pointer, since HoldButton's parameters
    // are gone by the time a pointer event arrives. If the view has been destroyed, the event does
    // nothing.
    events.onDown = [self, down] {
        if (ArtGalleryDisplayImgae* v = self.get())
            (v->*down)();
    };
    events.onUp = [self, up] {
        if (ArtGalleryDisplayImgae* v = self.get())
            (v->*up)();
    };
    // The click is bound as well as the hold events, so the view hears of one press through three
    // methods: down, up and click.
    Bind(button, view, click);
    return button;
}

// Children are added from back to front: frame, paper, picture, buttons, cross, and the hold panel
// last. Moving a block changes what covers what.
engine::GameObject& BuildArtGalleryDisplayImgae(engine::Transform* parent) {
    engine::GameObject& root = Layer(parent, "ArtGalleryDisplayImgae");
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<ExplicitKeyboardNavigation>();
    auto& view = root.AddComponent<ArtGalleryDisplayImgae>();

    // Shifted left to leave room for the buttons: 800 wide around -70, the frame spans -470 to
    // 330, and the 140-wide button column around 420 spans 350 to 490, which leaves a gap of 20.
    engine::GameObject& frame = engine::AddUIObject(root, "Frame", Placement::Centre({800, 548}, {-70, -10}));
    Art(frame, "Art/Gallery/Frame", {36, 44, 36, 36}, true);
    engine::GameObject& paper = engine::AddUIObject(frame, "Paper", Placement::Stretch(30, 34, 30, 30));
    Fill(paper, kCloud);
    // Takes the same insets as "Paper", so the picture covers the paper exactly; no texture is set
    // here.
    engine::GameObject& picture = engine::AddUIObject(frame, "image", Placement::Stretch(30, 34, 30, 30));
    view.image = &picture.AddComponent<engine::RawImage>();

    engine::GameObject& side = engine::AddUIObject(root, "Buttons", Placement::Centre({140, 400}, {420, -10}));
    // The two buttons are 120 high and centred at 75 and -75, so they cover 15 to 135 and -135 to
    // -15 with 30 between them.
    engine::Button& share = HoldButton(
        side, view, "btn_share", {0, 75}, "Art/Kit/IconShare", &ArtGalleryDisplayImgae::OnPrintShareDownEvent,
        &ArtGalleryDisplayImgae::OnPrintShareUpEvent, &ArtGalleryDisplayImgae::OnShareButtonPressed);
    engine::Button& print =
        HoldButton(side, view, "btn_print", {0, -75}, "Art/Kit/IconPrint", &ArtGalleryDisplayImgae::OnPrintDownEvent,
                   &ArtGalleryDisplayImgae::OnPrintUpEvent, &ArtGalleryDisplayImgae::OnPrintButtonPressed);
    view.btn_share = &share.gameObject();
    view.btn_print = &print.gameObject();
    // Looked up by child name: if the button has no "Icon" child, img_share simply stays unset.
    if (engine::Transform* icon = share.transform().Find("Icon"))
        view.img_share = icon->gameObject().GetComponent<engine::Image>();

    engine::Button& close = CloseButton(root, "btnClose", Placement::TopRight({24, 20}, {84, 84}));
    Bind(close, view, &ArtGalleryDisplayImgae::OnCloseButtonPressed);

    // Instantiated under the root after everything else so that it draws on top, and switched off
    // until it is needed. If the template yields nothing, HoldContent stays unset and the rest of
    // the screen is still built.
    if (engine::GameObject* hold = engine::TemplateRegistry::Instantiate("Prefabs/HoldContent", &root.transform())) {
        hold->SetActive(false);
        view.HoldContent = hold;
    }

    // Share comes first and the close cross second, and each goes into both lists as the same
    // entry. The order of the braces is the order of the entries.
    if (auto* navigator = root.GetComponent<ExplicitKeyboardNavigation>()) {
        for (engine::Button* b : {&share, &close}) {
            Explicit_Selectable entry{b, &b->gameObject()};
            navigator->lstOfExplicitSelectables.push_back(entry);
            navigator->lstOfDefaultSelectables.push_back(entry);
        }
    }
    return root;
}

// Constructing this static object registers the builder, so nothing calls it by name. The path,
// with its spelling "Imgae", is the lookup key and must match what callers ask for.
const engine::TemplateRegistrar registrar("Prefabs/UIScreens/ArtGalleryDisplayImgae", &BuildArtGalleryDisplayImgae);

}  // namespace
