/*
 * Opens video links from button presses. Both link handlers first ask ScreenPress::GateOpen and
 * then meet in Press, which gives the click feedback, pauses input and opens the link once the
 * bounce has had time to run. For a picture button, LinkFor turns the object's name into the
 * address; the channel button uses a fixed one. Closing goes through ScreenPress::Back instead.
 */
#include "game/grownups/videos/Setting_YoutubeScreen.h"

#include "engine/core/Log.h"
#include "game/core/animation/CommonAnimationController.h"
#include "game/core/input/InputController.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/GrownUpsLinks.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/ShopController.h"

using game::GrownUpsLinks;
using game::ScreenPress;

// LinkFor takes the first match, so button names have to be unique here; a repeated one would open
// the earlier entry's link.
const Setting_YoutubeScreen::Video Setting_YoutubeScreen::kVideos[8] = {
    {"btnCounting", "txtVideoCounting", "Art/Story/VideoCounting", "https://colouring.example/videos/counting"},
    {"btnStar", "txtVideoStar", "Art/Story/VideoStar", "https://colouring.example/videos/little-star"},
    {"btnColours", "txtVideoColours", "Art/Story/VideoColours",
     "https://colouring.example/videos/letters-numbers-colours"},
    {"btnSpider", "txtVideoSpider", "Art/Story/VideoSpider", "https://colouring.example/videos/little-spider"},
    {"btnBus", "txtVideoBus", "Art/Story/VideoBus", "https://colouring.example/videos/wheels-on-the-bus"},
    {"btnAlphabet", "txtVideoAlphabet", "Art/Story/VideoAlphabet", "https://colouring.example/videos/alphabet"},
    {"btnLetters", "txtVideoLetters", "Art/Story/VideoLetters", "https://colouring.example/videos/letters"},
    {"btnBingo", "txtVideoBingo", "Art/Story/VideoBingo", "https://colouring.example/videos/bingo"},
};

std::optional<std::string> Setting_YoutubeScreen::LinkFor(const std::string& buttonName) {
    for (const Video& video : kVideos)
        if (buttonName == video.button)
            return std::string(video.url);
    return std::nullopt;
}

void Setting_YoutubeScreen::Press(engine::GameObject* button, std::string url) {
    // Feedback comes from the settings panel when there is one, and from ScreenPress otherwise.
    if (Setting_Panel_New* panel = Setting_Panel_New::Instance.get()) {
        panel->BtnClickRingParticle();
        panel->onButtonClickSoundForSetting();
    } else {
        ScreenPress::Click();
    }
    // Input is paused for 0.5 s, longer than the 0.3 s before the link opens, to keep a second
    // press from queuing another opening.
    if (InputController* input = InputController::Instance())
        input->DisableInputForDelay(0.5f);
    CommonAnimationController* animation = CommonAnimationController::Instance.get();
    // With nothing to animate the press, the link opens at once.
    if (!animation) {
        ShopController::OpenExternalURL(url);
        return;
    }
    animation->Object_Scale_Animation(button, 0, true);
    // The lambda holds its own copy of url, because it can run after Press has returned.
    animation->Popup_Open_Delay(button, kActionDelay, [url](bool) { ShopController::OpenExternalURL(url); });
}

void Setting_YoutubeScreen::OnVisitButtonClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    Press(button, GrownUpsLinks::VideoChannelURL);
}

void Setting_YoutubeScreen::OnVideosButtonClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen() || !button)
        return;
    std::optional<std::string> link = LinkFor(button->name());
    // An unknown name is logged and dropped before Press, so it gives no click and pauses nothing.
    if (!link) {
        engine::Log::Error("Setting_YoutubeScreen", "no video for the button", button->name());
        return;
    }
    Press(button, *link);
}

void Setting_YoutubeScreen::OnCloseButtonClick() {
    if (InputController* input = InputController::Instance())
        input->DisableInputForDelay(0.3f);
    ScreenPress::Back();
}
