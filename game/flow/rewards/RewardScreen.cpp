/*
 * Shared plumbing between the reward screens and the gameplay screen, music and child profiles.
 * Each helper looks its controller up when called and does nothing if there is none, so a reward
 * screen can run without them. A screen passes itself as `owner` when it subscribes, and
 * RewardScreenHidden uses that same pointer to drop its subscriptions.
 */
#include "game/flow/rewards/RewardScreen.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIPlacement.h"
#include "game/canvas/GamePlayUI.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/ui/ScreenKit.h"

namespace game::rewards {

void CounterHold::Take() {
    if (taken_)
        return;
    GamePlayUI* gameplay = GamePlayUI::Instance.get();
    if (!gameplay)
        return;
    // Set only once the gameplay screen has been found, so a Take that came too early can be
    // repeated when the screen is next shown.
    taken_ = true;
    gameplay->UpdateSpecialScreenCount(true);
}

void CounterHold::Return() {
    if (returned_)
        return;
    // The reward counts as returned even if nothing was taken, but the gameplay count is given
    // back only after a real Take, which keeps the two calls paired.
    returned_ = true;
    if (GamePlayUI* gameplay = GamePlayUI::Instance.get(); gameplay && taken_)
        gameplay->UpdateSpecialScreenCount(false);
}

void ShowGameplayNext() {
    if (GamePlayUI* gameplay = GamePlayUI::Instance.get())
        gameplay->OnNextButtonEnable();
}

std::vector<std::string> ChildRecords(const char* section, const char* record, const char* attribute) {
    std::vector<std::string> names;
    MultiUserController* profiles = MultiUserController::Instance.get();
    if (!profiles)
        return names;
    // A record without the attribute still adds an empty string. Two calls for different
    // attributes of the same records therefore give lists of equal length whose indexes match,
    // which StampCollection::ShowSavedPrints relies on.
    for (pugi::xml_node node : profiles->getCurrentChildData(section).children(record))
        names.emplace_back(node.attribute(attribute).as_string());
    return names;
}

void VoiceLine(const std::string& clip, bool motivational) {
    if (BackgroundMusicController* music = BackgroundMusicController::Instance.get())
        music->PlayAssetBundleSound(clip, 0, motivational ? SoundType::motivational : SoundType::vocal);
}

void RewardMusic(bool goodJob) {
    if (BackgroundMusicController* music = BackgroundMusicController::Instance.get()) {
        if (goodJob)
            music->GoodJobBackgroundMusic();
        else
            music->ToyStickerStampBackgroundMusic();
    }
}

void MascotOut() {
    if (GamePlayUI* gameplay = GamePlayUI::Instance.get())
        gameplay->DisableLionCanvas(false, false, false);
}

void ListenForRewardMusic(const void* owner, bool goodJob) {
    GamePlayUI::onMusicChangeEvent.Subscribe(
        [owner, goodJob] {
            // Unsubscribing on the first notice makes this a single switch; later notices leave
            // the reward's music alone until the screen subscribes again.
            GamePlayUI::onMusicChangeEvent.UnsubscribeOwner(owner);
            RewardMusic(goodJob);
        },
        owner);
}

void RewardScreenHidden(const void* owner) {
    GamePlayUI::OnGameStartEvent.UnsubscribeOwner(owner);
    GamePlayUI::onMusicChangeEvent.UnsubscribeOwner(owner);
    GamePlayUI::OnNextClickedEvent.UnsubscribeOwner(owner);
    MascotOut();
}

engine::GameObject& Picture(engine::GameObject& parent, const std::string& name, const std::string& art,
                            engine::Vector2 size, engine::Vector2 at) {
    engine::GameObject& object = engine::AddUIObject(parent, name, engine::Placement::Centre(size, at));
    game::screenkit::Art(object, art).SetRaycastTarget(false);
    return object;
}

}  // namespace game::rewards
