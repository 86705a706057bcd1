// The screen template "Prefabs/UIScreens/DonwloadImageBundlePopUp": a dimmed layer with a card holding the pack
// picture, what is happening, the running figure, the close cross and the button that leaves for another mode.
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Text.h"
#include "game/content/screens/FitCardToScreen.h"
#include "game/content/screens/templates/SafeAreaLayer.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/chooser/DownloadImageBundlePopUp.h"

using game::FitCardToScreen;

namespace {

using engine::Placement;
using namespace game::screenkit;

engine::GameObject& BuildDownloadImageBundlePopUp(engine::Transform* parent) {
    engine::GameObject& root = Layer(parent, "DonwloadImageBundlePopUp");
    auto& popup = root.AddComponent<DownloadImageBundlePopUp>();
    engine::GameObject& card =
        Panel(game::languagescreens::SafeAreaLayer(root), "Card", Placement::Centre({680, 440}), kCard);
    card.AddComponent<FitCardToScreen>();
    engine::GameObject& picture = engine::AddUIObject(card, "Picture", Placement::Top(34, {120, 120}));
    Art(picture, "Art/Chooser/DownloadPin");
    engine::Text& message = LocalisedLabel(card, "txt_message", "txt_packdownload", "New pictures are on their way!",
                                           32, Placement::Centre({580, 90}, {0, 10}));
    message.SetResizeTextForBestFit(true);
    message.SetResizeTextMinSize(18);
    message.SetResizeTextMaxSize(32);
    popup.message = &message;
    engine::Text& figure = Label(card, "progress", "0%", 56, Placement::Centre({300, 80}, {0, -70}),
                                 engine::TextAnchor::MiddleCenter, kAccent);
    figure.SetFontStyle(engine::FontStyle::Bold);
    popup.progress = &figure;
    engine::Button& other = TextButton(card, "btnOtherMode", Placement::Bottom(30, {420, 70}), "Play something else",
                                       "txt_packdownload_othermode", Look::Secondary);
    Bind(other, popup, &DownloadImageBundlePopUp::OtherMode);
    engine::Button& close = CloseButton(card, "btn_close", Placement::TopRight({14, 14}, {56, 56}));
    Bind(close, popup, &DownloadImageBundlePopUp::close);
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/DonwloadImageBundlePopUp", &BuildDownloadImageBundlePopUp);

}  // namespace
