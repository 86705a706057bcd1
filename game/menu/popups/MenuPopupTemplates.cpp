// The small popups of the main menu:
//   "YoutubePopup"        the videos popup: a television picture, its heading, the videos button and a close cross
//   "NewCCInternetError"  a room or garden download needs the internet
//   "NewCCSpaceError"     a room or garden download needs more free storage
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "game/content/screens/FitCardToScreen.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/ui/ScreenKit.h"
#include "game/menu/popups/YoutubePopup.h"
#include "game/menu/popups/ZumpoGardenSpaaceInternetError.h"

using game::FitCardToScreen;

namespace {

using engine::Placement;
using namespace game::screenkit;

// Builds the popup with its component on the root and its visible parts on the card. Popup() hands
// the card back through its last argument, so it must run before anything is added to the card.
engine::GameObject& BuildYoutubePopup(engine::Transform* parent) {
    engine::GameObject* card = nullptr;
    engine::GameObject& root = Popup(parent, "YoutubePopup", {640, 460}, card);
    auto& popup = root.AddComponent<YoutubePopup>();
    LocalisedLabel(*card, "txt_Header", "txtVideosHeading", 36, Placement::Top(46, {520, 60}));
    // On the 460-high card the heading ends 106 from the top and the videos button starts 330 from
    // it, which leaves 224 for this 180-high picture.
    engine::GameObject& picture = engine::AddUIObject(*card, "Picture", Placement::Centre({240, 180}, {0, 10}));
    Art(picture, "Art/Menu/PopupVideos");
    engine::Button& videos =
        TextButton(*card, "btnVideos", Placement::Bottom(34, {300, 96}), "", "txtVideosButton", Look::Primary);
    // The component sits on the root, so its enable and disable hooks follow the whole popup while
    // the buttons live on the card.
    Bind(videos, popup, &YoutubePopup::OnVideosButtonClick);
    engine::Button& close = CloseButton(*card);
    Bind(close, popup, &YoutubePopup::OnClosebtnPressed);
    card->AddComponent<FitCardToScreen>();  // the close cross stays on screen on an upright tablet
    // The transition is given the card as its content, not the root.
    root.AddComponent<WindowTransition>().WindowContent = card;
    return root;
}

// Shared layout of both download errors; the callers differ in object name, picture and message
// ID. The picture ends 210 from the top of the 420-high card and the message starts at 270, so a
// taller picture has 60 to grow into.
engine::GameObject& DownloadError(engine::Transform* parent, const std::string& name, const std::string& art,
                                  const std::string& messageID) {
    engine::GameObject* card = nullptr;
    engine::GameObject& root = Popup(parent, name, {620, 420}, card);
    auto& popup = root.AddComponent<ZumpoGardenSpaaceInternetError>();
    engine::GameObject& picture = engine::AddUIObject(*card, "Picture", Placement::Top(40, {220, 170}));
    Art(picture, art);
    LocalisedLabel(*card, "txt_Message", messageID, 30, Placement::Bottom(60, {560, 90}));
    engine::Button& close = CloseButton(*card);
    Bind(close, popup, &ZumpoGardenSpaaceInternetError::OnClose);
    root.AddComponent<WindowTransition>().WindowContent = card;
    return root;
}

engine::GameObject& BuildInternetError(engine::Transform* parent) {
    return DownloadError(parent, "NewCCInternetError", "Art/Menu/PopupNoInternet", "txtNewCCInternetError");
}

engine::GameObject& BuildSpaceError(engine::Transform* parent) {
    return DownloadError(parent, "NewCCSpaceError", "Art/Menu/PopupNoSpace", "txtNewCCSpaceError");
}

// These registrars are constructed during static initialisation and tie each path to its builder,
// so a path changed here must change wherever the popup is opened.
const engine::TemplateRegistrar videos("Prefabs/UIScreens/YoutubePopup", &BuildYoutubePopup);
const engine::TemplateRegistrar internet("Prefabs/UIScreens/NewCCInternetError", &BuildInternetError);
const engine::TemplateRegistrar space("Prefabs/UIScreens/NewCCSpaceError", &BuildSpaceError);

}  // namespace
