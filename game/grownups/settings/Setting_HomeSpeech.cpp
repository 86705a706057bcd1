// The Home tab's speech player: one founder-speech row open at a time, playing or paused, with its slider and
// times; the speech bundle fetched on the first tap when it is missing.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/AssetBundleManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/settings/Setting_Home.h"

namespace {

// A speech ends this close to its end: the last fraction of a second is silence anyway.
constexpr float kEndMargin = 0.2f;
// With ten updates a second, two ticks fit into kEndMargin, so an update normally falls inside the
// last 0.2 s before the source stops by itself.
constexpr float kProgressPeriod = 0.1f;

// Gives null for a path the row does not have; Show, Write and SliderOf pass that on quietly, so a
// row with a missing or renamed part still plays, just without that part.
engine::GameObject* Child(engine::GameObject& row, const std::string& path) {
    engine::Transform* found = row.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

void Show(engine::GameObject& row, const std::string& path, bool on) {
    if (engine::GameObject* child = Child(row, path))
        child->SetActive(on);
}

void Write(engine::GameObject& row, const std::string& path, const std::string& text) {
    if (engine::GameObject* child = Child(row, path))
        if (auto* label = child->GetComponent<engine::Text>())
            label->SetText(text);
}

engine::Slider* SliderOf(engine::GameObject& row) {
    engine::GameObject* slider = Child(row, "PlayMode/progressBarContainer/Slider");
    return slider ? slider->GetComponent<engine::Slider>() : nullptr;
}

// Opening or resuming a speech calls this with false; pausing, the end of a speech and a clip that
// cannot be found call it with true, so music and speech do not overlap.
void Music(bool on) {
    if (AudioManager* audio = AudioManager::Instance.get()) {
        if (on)
            audio->StartBackgroundMusicinOurStory();
        else
            audio->StopBackgroundMusicinOurStory();
    }
}

}  // namespace

// Splits at the first underscore and accepts digits only: "Sound_" and "Sound_2b" give an empty
// name, and so does "My_Sound_2", whose remainder is "Sound_2". The digits are copied as text, so
// a leading zero is kept.
std::string Setting_Home::ClipNameForRow(const std::string& rowName) {
    const size_t mark = rowName.find('_');
    if (mark == std::string::npos || mark + 1 >= rowName.size())
        return {};
    const std::string number = rowName.substr(mark + 1);
    if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    return "Speech_" + number;
}

// CurrentPlayClip is passed in as it stands, so -1 must give null here and not index the vector.
engine::GameObject* Setting_Home::Row(int n) const {
    return n >= 0 && n < static_cast<int>(speechRows.size()) ? speechRows[n].get() : nullptr;
}

void Setting_Home::ShowSpeechVariant() {
    const bool audio = GameUIController::isSpeechAvailable();
    if (speechList)
        speechList->SetActive(audio);
    if (textVariant)
        textVariant->SetActive(!audio);
}

// Handles the first tap on a row as well as pause and resume, told apart by comparing the row's
// index with CurrentPlayClip. OnBundleFinished calls it again with the remembered row once the
// speech has arrived.
void Setting_Home::onSpeechNormalPlayButtonClicked(engine::GameObject* row) {
    if (!row || !InputController::canInput() || isAnySpeechDownloading || locked_)
        return;
    const auto found = std::find_if(speechRows.begin(), speechRows.end(),
                                    [row](const engine::Ref<engine::GameObject>& r) { return r.get() == row; });
    if (found == speechRows.end() || ClipNameForRow(row->name()).empty()) {
        engine::Log::Warning("Setting_Home", "not a speech row:", row->name());
        return;
    }
    const int n = static_cast<int>(found - speechRows.begin());
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    rememberedRow_ = row;
    locked_ = true;
    AssetBundleManager* bundles = AssetBundleManager::Instance.get();
    // This query also queues the missing bundle, so it has to run before the download branch
    // below, which only sets the flags and shows the progress.
    if (bundles && bundles->IsSpeechBundleDownloaded()) {
        locked_ = false;
        if (n != CurrentPlayClip) {
            Music(false);
            InputController::Instance()->DisableInputForDelay(0.5f);
            // The old row is closed before the new one opens because both use the same AudioSource
            // and the same "UpdateProgress" timer; closing it afterwards would stop the new speech
            // and its updates.
            if (CurrentPlayClip >= 0)
                CloseRow(CurrentPlayClip);
            OpenRow(n);
        } else {
            InputController::Instance()->DisableInputForDelay(0.1f);
            PauseRow(!paused_);
        }
        return;
    }
    if (!isDownloadingBundle && bundles && engine::Reachability::IsReachable()) {
        // IsSpeechBundleDownloaded queued the bundle; the row shows its progress until it arrives.
        isDownloadingBundle = true;
        // locked_ stays true on this path too; OnBundleFinished releases it together with the two
        // download flags.
        isAnySpeechDownloading = true;
        Show(*row, "Normal/btn_Play", false);
        Show(*row, "Normal/DownloadProgress", true);
        Write(*row, "Normal/DownloadProgress/Text", "0%");
        return;
    }
    locked_ = false;
    if (!isDownloadingBundle) {
        if (StackManager* stack = StackManager::Instance.get();
            !stack || !stack->SpawnUIScreen("NoInternetConnectionErrorPopup", false, true))
            engine::Log::Warning("Setting_Home", "no connection popup to show");
    }
}

// Gives the click sound and holds input for 0.5 s; playback and paused_ are left alone, as
// PauseRow changes those.
void Setting_Home::onSpeechPlayButtonClicked() {
    if (Setting_Panel_New* panel = Setting_Panel_New::Instance.get())
        panel->onButtonClickSoundForSetting();
    InputController::Instance()->DisableInputForDelay(0.5f);
}

void Setting_Home::onSpeechPauseButtonClicked() {
    onSpeechPlayButtonClicked();
}

// Progress of other bundles is ignored. The percentage is cut, not rounded: 45.9 shows as "45%".
void Setting_Home::OnBundleProgress(const std::string& name, float percent) {
    if (name != AssetBundleManager::assetNameSpeech || !isDownloadingBundle || !rememberedRow_)
        return;
    Write(*rememberedRow_, "Normal/DownloadProgress/Text", std::to_string(static_cast<int>(percent)) + "%");
}

void Setting_Home::OnBundleFinished(const std::string& name, bool loaded) {
    if (name != AssetBundleManager::assetNameSpeech || !isDownloadingBundle)
        return;
    // All three flags are cleared before the tap is repeated below, since
    // onSpeechNormalPlayButtonClicked returns at once while isAnySpeechDownloading or locked_ is
    // set. They are cleared even if the row no longer exists.
    isDownloadingBundle = false;
    isAnySpeechDownloading = false;
    locked_ = false;
    engine::GameObject* row = rememberedRow_.get();
    if (row) {
        Show(*row, "Normal/DownloadProgress", false);
        Show(*row, "Normal/btn_Play", true);
    }
    if (!loaded) {
        engine::Log::Warning("Setting_Home", "the founder speech could not be fetched; the rows stay usable");
        return;
    }
    // The tap that asked for the speech is answered now it is here.
    if (row && InputController::canInput())
        onSpeechNormalPlayButtonClicked(row);
}

// Everything that can be missing is checked before any state changes. The caller has already
// silenced the music, so the failure path starts it again.
void Setting_Home::OpenRow(int n) {
    engine::GameObject* row = Row(n);
    AssetBundleManager* bundles = AssetBundleManager::Instance.get();
    auto clip = bundles ? bundles->GetAssetBundleSoundForSpeech(ClipNameForRow(row ? row->name() : "")) : nullptr;
    if (!row || !clip || !speechSource) {
        engine::Log::Warning("Setting_Home", "no speech clip for row", n, "; it stays closed");
        Music(true);
        return;
    }
    CurrentPlayClip = n;
    paused_ = false;
    Show(*row, "Normal", false);
    Show(*row, "PlayMode", true);
    Show(*row, "PlayMode/btn_Pause", true);
    Show(*row, "PlayMode/btn_Play", false);
    speechSource->SetClip(clip);
    speechSource->Play();
    const float length = static_cast<float>(clip->length());
    if (engine::Slider* slider = SliderOf(*row)) {
        slider->SetMinValue(0);
        // The floor of 0.01 keeps the slider's range from being empty for a clip of length 0.
        slider->SetMaxValue(std::max(length, 0.01f));
        slider->SetValueWithoutNotify(0);
    }
    // Must be 0 before the first tick: UpdateProgress takes a silent source for a finished one
    // only once some time has been counted.
    playedTime = 0;
    remainingplayedTime = length;
    WriteTimes(*row, 0, length);
    InvokeRepeating("UpdateProgress", kProgressPeriod, kProgressPeriod, [this] { UpdateProgress(); });
}

// The timer and the source are stopped before the row is looked up, so the sound ends even when
// the row is gone. CurrentPlayClip is not changed here.
void Setting_Home::CloseRow(int n) {
    CancelInvoke("UpdateProgress");
    if (speechSource) {
        speechSource->Stop();
        speechSource->SetClip(nullptr);
    }
    paused_ = false;
    engine::GameObject* row = Row(n);
    if (!row)
        return;
    Show(*row, "Normal", true);
    Show(*row, "Normal/btn_Play", true);
    Show(*row, "Normal/DownloadProgress", false);
    Show(*row, "PlayMode", false);
    if (engine::Slider* slider = SliderOf(*row))
        slider->SetValueWithoutNotify(0);
    WriteTimes(*row, 0, 0);
}

void Setting_Home::PauseRow(bool pause) {
    engine::GameObject* row = Row(CurrentPlayClip);
    if (!row || !speechSource)
        return;
    paused_ = pause;
    Show(*row, "PlayMode/btn_Pause", !pause);
    Show(*row, "PlayMode/btn_Play", pause);
    if (pause) {
        Music(true);
        speechSource->Pause();
        // A paused source is not playing, which UpdateProgress would read as the end of the clip
        // and close the row; the timer therefore must not run during a pause.
        CancelInvoke("UpdateProgress");
    } else {
        Music(false);
        speechSource->UnPause();
        // Guards against a second timer under the same name.
        if (!IsInvoking("UpdateProgress"))
            InvokeRepeating("UpdateProgress", kProgressPeriod, kProgressPeriod, [this] { UpdateProgress(); });
    }
}

void Setting_Home::UpdateProgress() {
    engine::GameObject* row = Row(CurrentPlayClip);
    if (!row || !speechSource || !speechSource->clip()) {
        CancelInvoke("UpdateProgress");
        return;
    }
    const float length = static_cast<float>(speechSource->clip()->length());
    // A clip that stopped by itself between two updates reads 0 s played; it ended.
    const bool stopped = !speechSource->isPlaying() && playedTime > 0;
    // The time is capped at the clip's length so that the slider and the remaining time stay in
    // range. With 119.6 s in all and 30 s played, 89.6 s are left; at 119.45 s, 0.15 s are left
    // and the row closes below.
    playedTime = stopped ? length : std::min(speechSource->time(), length);
    remainingplayedTime = std::max(length - playedTime, 0.0f);
    WriteTimes(*row, playedTime, remainingplayedTime);
    if (engine::Slider* slider = SliderOf(*row))
        slider->SetValueWithoutNotify(playedTime);
    if (remainingplayedTime <= kEndMargin) {
        CloseRow(CurrentPlayClip);
        // Reset after CloseRow, which needs the index; the next tap on this row then opens it from
        // the start instead of toggling a pause.
        CurrentPlayClip = -1;
        Music(true);
    }
}

void Setting_Home::WriteTimes(engine::GameObject& row, float played, float left) {
    Write(row, "PlayMode/progressBarContainer/CurrentTimeTxt", FormatTime(played, false));
    Write(row, "PlayMode/progressBarContainer/totalTimeTxt", FormatTime(left, true));
}

// Pauses instead of closing, so the row stays open and a later tap resumes at the same place.
// PauseRow also brings the music back.
void Setting_Home::StopSoundifPlaying() {
    if (CurrentPlayClip < 0 || paused_ || !speechSource)
        return;
    PauseRow(true);
}
