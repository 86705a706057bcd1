// Audio tests: a child-profile store with one child whose two sound switches the test chooses, the audio manager
// and the music controller on objects of their own with their sources, short silent clips, and the silent back end
// to ask what plays.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/core/profiles/ProfileStoreTestSupport.h"
#include "support/BundleFactory.h"

namespace testsupport {

class AudioTest : public testing::Test {
  protected:
    // Starts the store with "Child 1" holding these stored switches ("0" on, "1" off).
    MultiUserController& StartProfiles(const std::string& music = "0", const std::string& sound = "0") {
        StoreList({"Child 1"}, "Child 1");
        StoreDocument("Child 1.xml", ChildXml({{"isMusicEnabled", music}, {"isSoundEnabled", sound}}));
        return profiles.Start();
    }

    // The audio manager with its own source and the two click clips.
    AudioManager& StartAudio() {
        engine::GameObject& object = engine::GameObject::Create("AudioManager");
        object.SetActive(false);
        auto& source = object.AddComponent<engine::AudioSource>();
        source.playOnAwake = false;
        auto& audio = object.AddComponent<AudioManager>();
        audio.buttonClickSound = click;
        audio.SwapSound = swap;
        object.SetActive(true);
        return audio;
    }

    // The music controller with the menu track on its music source (it starts playing 1.8 s later).
    BackgroundMusicController& StartMusic() {
        engine::GameObject& object = engine::GameObject::Create("BackgroundMusicController");
        object.SetActive(false);
        auto& music = object.AddComponent<BackgroundMusicController>();
        auto source = [&](const char* name, bool loop) {
            auto& s = engine::GameObject::Create(name, &object.transform()).AddComponent<engine::AudioSource>();
            s.playOnAwake = false;
            s.SetLoop(loop);
            return &s;
        };
        music.BackgroundSource = source("BackgroundSource", true);
        music._SFX = source("SFX", false);
        music._Motivational = source("Motivational", false);
        music._Vocals = source("Vocals", false);
        music.MainMenuMusic = menuTrack;
        music.GamePlayMusic = gameplayTrack;
        music.GiftCollectMusic = giftTrack;
        music.RevampMusic = roomTrack;
        music.GoodJobMusic = goodJobTrack;
        music.RainBowSound = rainbow;
        music.BackgroundSource->SetClip(menuTrack);
        object.SetActive(true);
        return music;
    }

    engine::Runtime& runtime() { return *profiles.runtime; }
    engine::SilentAudioBackend& silent() { return *engine::AudioSystem::Instance().silent(); }
    // Voices of this clip started so far.
    int Starts(const std::string& clip) {
        int n = 0;
        for (const auto& record : silent().history())
            n += record.clip == clip;
        return n;
    }

    ProfileStore profiles;
    std::shared_ptr<const engine::AudioClip> click = Clip("click", 0.1);
    std::shared_ptr<const engine::AudioClip> swap = Clip("swap", 0.1);
    std::shared_ptr<const engine::AudioClip> fill = Clip("fill", 0.5);
    std::shared_ptr<const engine::AudioClip> rainbow = Clip("rainbow", 1.0);
    std::shared_ptr<const engine::AudioClip> menuTrack = Clip("menu", 20);
    std::shared_ptr<const engine::AudioClip> gameplayTrack = Clip("gameplay", 20);
    std::shared_ptr<const engine::AudioClip> giftTrack = Clip("gift", 20);
    std::shared_ptr<const engine::AudioClip> roomTrack = Clip("room", 20);
    std::shared_ptr<const engine::AudioClip> goodJobTrack = Clip("goodjob", 20);
};

}  // namespace testsupport
