// The screen template "Prefabs/UIScreens/OurStory_Video": the story video in its wooden-edged frame over the
// meadow. Over the picture: the poster of the lion and the rabbit (shown whenever the video is not playing), the
// play button, the download ring with its percent, the pause and replay buttons and the transparent tap area;
// close in the corner and share opposite it. The keys reach them all.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/ui/ScreenKit.h"
#include "game/menu/OurStory_Video.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

engine::GameObject& RoundControl(engine::GameObject& parent, const char* name, const char* icon, OurStory_Video& screen,
                                 void (OurStory_Video::*handler)(engine::GameObject*)) {
    engine::Button& button = IconButton(parent, name, Placement::Centre({150, 150}), icon, art::kRoundBlue);
    Bind(button, screen, handler);
    return button.gameObject();
}

engine::Selectable* Control(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Selectable>() : nullptr;
}

// The keys' way round the screen: one control in the middle shows at a time (play, replay, pause or the playing
// picture), so each leads down to the next of them and the key skips the hidden ones; up and right lead to close,
// left to share (close again while share is hidden).
void KeyboardWays(OurStory_Video& screen, engine::GameObject& close, engine::GameObject& share,
                  ExplicitKeyboardNavigation& navigator) {
    engine::Selectable* closeKey = Control(&close);
    engine::Selectable* shareKey = Control(&share);
    engine::GameObject* middle[] = {screen.btn_Play.get(), screen.btn_Replay.get(), screen.btn_Pause.get(),
                                    screen.btn_AllScreen.get()};
    constexpr int kMiddle = 4;
    for (int i = 0; i < kMiddle; ++i) {
        engine::Selectable* control = Control(middle[i]);
        if (!control)
            continue;
        control->SetNavigation(
            engine::Navigation::Explicit(closeKey, Control(middle[(i + 1) % kMiddle]), shareKey, closeKey));
        navigator.lstOfExplicitSelectables.push_back({control, middle[i]});
    }
    closeKey->SetNavigation(engine::Navigation::Explicit(nullptr, Control(middle[0]), shareKey, nullptr));
    shareKey->SetNavigation(engine::Navigation::Explicit(nullptr, Control(middle[0]), closeKey, closeKey));
    navigator.lstOfExplicitSelectables.push_back({closeKey, &close});
    navigator.lstOfExplicitSelectables.push_back({shareKey, &share});
    // The first focus: what the middle shows, else close.
    for (int i = 0; i < kMiddle; ++i)
        if (engine::Selectable* control = Control(middle[i]))
            navigator.lstOfDefaultSelectables.push_back({control, middle[i]});
    navigator.lstOfDefaultSelectables.push_back({closeKey, &close});
    navigator.IsListLoaded = true;
}

engine::GameObject& BuildOurStoryVideo(engine::Transform* parent) {
    engine::GameObject& root = Backdrop(parent, "OurStory_Video");
    root.SetActive(false);
    auto& navigator = root.AddComponent<ExplicitKeyboardNavigation>();
    auto& screen = root.AddComponent<OurStory_Video>();

    engine::GameObject& frame = engine::AddUIObject(root, "VideoFrame", Placement::Centre({1000, 586}, {0, -10}));
    Art(frame, "Art/Story/VideoFrame").SetRaycastTarget(false);
    engine::GameObject& video = engine::AddUIObject(frame, "thisVideoplayer", Placement::Centre({912, 513}));
    auto& picture = video.AddComponent<engine::RawImage>();
    picture.SetColor({1, 1, 1, 1});
    picture.SetRaycastTarget(false);
    auto& player = video.AddComponent<engine::VideoPlayer>();
    screen.thisVideoplayer = &player;

    // The tap area first, so that the controls above it take their own taps.
    engine::GameObject& tapArea = engine::AddUIObject(video, "btn_AllScreen", Placement::Stretch());
    Fill(tapArea, {1, 1, 1, 0}, true);
    Bind(tapArea.AddComponent<engine::Button>(), screen, &OurStory_Video::onClickAnyPlace);
    tapArea.SetActive(false);
    screen.btn_AllScreen = &tapArea;

    engine::GameObject& poster = engine::AddUIObject(video, "btn_Motivations", Placement::Stretch());
    Art(poster, "Art/Story/Poster").SetRaycastTarget(false);
    screen.btn_Motivations = &poster;

    screen.btn_Play =
        &RoundControl(video, "btn_Play", "Art/Story/IconPlay", screen, &OurStory_Video::onPlayButtonPressed);
    screen.btn_Pause =
        &RoundControl(video, "btn_Pause", "Art/Story/IconPause", screen, &OurStory_Video::onPauseButtonPressed);
    screen.btn_Pause->SetActive(false);
    screen.btn_Replay =
        &RoundControl(video, "btn_Replay", "Art/Story/IconReplay", screen, &OurStory_Video::onReplayButtonPressed);
    screen.btn_Replay->SetActive(false);

    engine::GameObject& download = engine::AddUIObject(video, "btn_Download", Placement::Centre({190, 190}));
    Art(download, "Art/Story/DownloadTrack").SetRaycastTarget(false);
    engine::GameObject& ring = engine::AddUIObject(download, "Bar_Progess", Placement::Stretch());
    engine::Image& fill = Art(ring, "Art/Story/DownloadRing");
    fill.SetRaycastTarget(false);
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Radial360);
    fill.SetFillAmount(0);
    Label(download, "Bar_Text", "0%", 40, Placement::Centre({150, 60})).SetRaycastTarget(false);
    download.SetActive(false);
    screen.btn_Download = &download;

    engine::Button& close = CloseButton(root, "btn_Close", Placement::TopRight({28, 24}, {96, 96}));
    Bind(close, screen, &OurStory_Video::onCloseButtonPressed);
    engine::Button& share = IconButton(root, "btn_share", Placement::TopLeft({28, 24}, {96, 96}), "Art/Kit/IconShare");
    Bind(share, screen, &OurStory_Video::onShareButtonClicked);
    share.gameObject().SetActive(false);
    screen.btn_share = &share.gameObject();
    KeyboardWays(screen, close.gameObject(), share.gameObject(), navigator);
    root.SetActive(true);
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/OurStory_Video", &BuildOurStoryVideo);

}  // namespace
