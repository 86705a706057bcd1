// The sound switches: read from the current child's document at creation, stored inverted on change, the mute
// pair that stores nothing; the click, swap, fill and delayed sounds; the newer-language test.
#include "game/core/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/content/locales/LocaleManager.h"
#include "game/core/audio/AudioTestSupport.h"

namespace {

using testsupport::AudioTest;
using testsupport::Clip;
using testsupport::StoredValue;

class AudioManagerTest : public AudioTest {};

// The stored text is the opposite of the switch: "0" means on and "1" means off. The four cases
// cover every pairing, so a mix-up of the two values would show.
TEST_F(AudioManagerTest, SwitchesStartFromTheStoredValuesWhichAreInverted) {
    struct Case {
        const char* music;
        const char* sound;
        bool musicOn;
        bool soundOn;
    };
    for (const Case& c : {Case{"1", "0", false, true}, Case{"0", "1", true, false}, Case{"0", "0", true, true},
                          Case{"1", "1", false, false}}) {
        SCOPED_TRACE(std::string(c.music) + c.sound);
        StartProfiles(c.music, c.sound);
        engine::GameObject& object = engine::GameObject::Create("AudioManager");
        // The object stays inactive while the manager is added and the listeners subscribe.
        // Activating it is what reads the stored values and raises both events, so listeners added
        // later would miss them.
        object.SetActive(false);
        auto& audio = object.AddComponent<AudioManager>();
        std::vector<std::pair<char, bool>> heard;
        audio.OnMusicStatusChangedEvent.Subscribe([&](bool on) { heard.emplace_back('m', on); });
        audio.OnSoundStatusChangedEvent.Subscribe([&](bool on) { heard.emplace_back('s', on); });
        object.SetActive(true);

        EXPECT_EQ(audio.isMusicEnabled(), c.musicOn);
        EXPECT_EQ(audio.isSoundEnabled(), c.soundOn);
        EXPECT_EQ(heard, (std::vector<std::pair<char, bool>>{{'m', c.musicOn}, {'s', c.soundOn}}))
            << "the music event first, for whoever listens already";
        EXPECT_EQ(AudioManager::Instance.get(), &audio);
        // The manager is destroyed before the next case, which starts the profile store again with
        // other values.
        engine::DestroyImmediate(&object);
    }
}

// No profile store is started here, so there is no value to read. A missing value must not be
// taken for "0", which would turn both switches on.
TEST_F(AudioManagerTest, WithoutAChildDocumentBothSwitchesReadAsOff) {
    AudioManager& audio = StartAudio();
    EXPECT_FALSE(audio.MusicStatus);
    EXPECT_FALSE(audio.SoundStatus);
}

TEST_F(AudioManagerTest, ASwitchIsStoredForTheCurrentChildAndAnnounced) {
    // Music starts on and sound off, so both calls below really change their switch. The listeners
    // subscribe after the start, and the lists therefore hold only what these calls announce.
    StartProfiles("0", "1");
    AudioManager& audio = StartAudio();
    std::vector<bool> music, sound;
    audio.OnMusicStatusChangedEvent.Subscribe([&](bool on) { music.push_back(on); });
    audio.OnSoundStatusChangedEvent.Subscribe([&](bool on) { sound.push_back(on); });

    audio.SetMusicStatus(false);
    EXPECT_FALSE(audio.MusicStatus);
    EXPECT_EQ(StoredValue("Child 1", "isMusicEnabled"), "1") << "saved at once, inverted";
    EXPECT_EQ(music, std::vector<bool>{false});

    // Turning sound on stores "0", the inverted value again, under the key of the sound switch
    // only.
    audio.ToggleSoundStatus(true);
    EXPECT_TRUE(audio.SoundStatus);
    EXPECT_EQ(StoredValue("Child 1", "isSoundEnabled"), "0");
    EXPECT_EQ(sound, std::vector<bool>{true});
    EXPECT_EQ(music.size(), 1u) << "the other switch is not announced";
}

TEST_F(AudioManagerTest, TheMutePairStoresNothingAndTheEndReadsTheDocumentAgain) {
    MultiUserController& store = StartProfiles("0", "0");
    AudioManager& audio = StartAudio();
    std::vector<bool> music;
    audio.OnMusicStatusChangedEvent.Subscribe([&](bool on) { music.push_back(on); });

    // The mute changes the running switch and raises the event, but the document keeps "0". That
    // is what allows the end of the mute to bring the music back.
    audio.StopBackgroundMusicinOurStory();
    EXPECT_FALSE(audio.MusicStatus);
    EXPECT_EQ(StoredValue("Child 1", "isMusicEnabled"), "0") << "the mute is not stored";
    audio.StartBackgroundMusicinOurStory();
    EXPECT_TRUE(audio.MusicStatus);
    EXPECT_EQ(music, (std::vector<bool>{false, true}));

    // A grown-up switched music off for this child meanwhile (the settings store it without the manager).
    audio.StopBackgroundMusicinOurStory();
    // The value is written straight to the store, so the manager still knows nothing of it. When
    // the mute ends it reads "1" from the document and stays off, rather than restoring the state
    // it had before the mute.
    store.SetCurrentChildValue("isMusicEnabled", "1", true);
    audio.StartBackgroundMusicinOurStory();
    EXPECT_FALSE(audio.MusicStatus) << "the stored switch decides when the mute ends";
}

TEST_F(AudioManagerTest, ClicksFollowTheSoundSwitchExceptTheForcedOne) {
    StartProfiles("0", "1");
    AudioManager& audio = StartAudio();
    // The flag chooses the clip: false plays the ordinary click, true the swap sound. With sound
    // off neither may start, which the empty history proves.
    audio.PlayButtonClickSound(false);
    audio.PlayButtonClickSound(true);
    EXPECT_TRUE(silent().history().empty()) << "sound is off";
    audio.PlayClickSoundForced();
    EXPECT_TRUE(silent().IsPlayingClip("click"));

    audio.SetSoundStatus(true);
    audio.PlayButtonClickSound(true);
    EXPECT_TRUE(silent().IsPlayingClip("swap"));
    // This one start is the forced click from above; the swap has not added to it. The ordinary
    // click that follows makes it two.
    EXPECT_EQ(Starts("click"), 1);
    audio.PlayButtonClickSound(false);
    EXPECT_EQ(Starts("click"), 2);
}

TEST_F(AudioManagerTest, AFillSoundIsDroppedWhileOnePlays) {
    StartProfiles();
    AudioManager& audio = StartAudio();
    audio.PlayColorFillSound(fill);
    audio.PlayColorFillSound(Clip("second fill"));
    // The second request must not even replace the clip on the source, or the sound that is still
    // playing would be cut off.
    EXPECT_EQ(audio.audioSource->clip(), fill);
    EXPECT_EQ(Starts("fill"), 1);
    EXPECT_EQ(Starts("second fill"), 0);

    // The clip lasts 0.5 s, so after 0.6 s the source is free and takes the next request.
    runtime().RunFor(0.6);  // the fill sound has ended
    audio.PlayColorFillSound(Clip("later fill"));
    EXPECT_TRUE(silent().IsPlayingClip("later fill"));

    audio.SetSoundStatus(false);
    runtime().RunFor(0.6);
    audio.PlayColorFillSound(fill);
    EXPECT_EQ(Starts("fill"), 1) << "sound off";
}

TEST_F(AudioManagerTest, ADelayedClipReadsTheSwitchOnlyWhenItStarts) {
    StartProfiles();
    AudioManager& audio = StartAudio();
    // The coroutine checks the sound switch when it begins and then waits out its delay. The click
    // is due at 0.5 s: absent at 0.4 s, started by 0.6 s, although sound was switched off in
    // between.
    audio.StartCoroutine(audio.PlayClip(click, 0.5f));
    runtime().RunFor(0.4);
    EXPECT_EQ(Starts("click"), 0);
    audio.SetSoundStatus(false);  // not read again after the wait
    runtime().RunFor(0.2);
    EXPECT_EQ(Starts("click"), 1);

    // Sound is off by now, so this swap is refused at its start, even with no delay to wait for.
    // The null clip beside it must pass quietly.
    audio.StartCoroutine(audio.PlayClip(swap, 0));
    audio.StartCoroutine(audio.PlayClip(nullptr, 0));
    runtime().RunFor(0.2);
    EXPECT_EQ(Starts("swap"), 0) << "sound off when it started";
}

TEST_F(AudioManagerTest, NewerLanguagesAreAllButTheSixWithTheirOwnClipNames) {
    LocaleManager& locales = *LocaleManager::Instance();
    // The locale table loads over several frames. The test waits for it before pointing the
    // manager at a locale of its own.
    ASSERT_TRUE(testsupport::RunUntil(runtime(), [&] { return !locales.isLoading(); })) << "the table never arrived";
    Locale locale;
    // The codes come in mixed case on purpose: "es", "De" and "ru" have to be recognised just like
    // "EN" and "PT", so the comparison cannot depend on case.
    for (const auto& [code, newer] : std::vector<std::pair<std::string, bool>>{{"es", false},
                                                                               {"IT", true},
                                                                               {"EN", false},
                                                                               {"fr", false},
                                                                               {"De", false},
                                                                               {"PT", false},
                                                                               {"ru", false},
                                                                               {"ZHsi", true},
                                                                               {"AR", true},
                                                                               {"HI", true}}) {
        locale.languageLocale = code;
        locales.currentLocale = &locale;
        EXPECT_EQ(AudioManager::IsNewLocalizationLanguage(), newer) << code;
    }
    // The locale is a local of this test, so the manager must not keep pointing at it after the
    // return.
    locales.currentLocale = nullptr;
}

TEST_F(AudioManagerTest, SwitchingTheChildKeepsTheRunningSwitchesUntilTheMuteEnds) {
    testsupport::StoreList({"Child 1", "Child 2"}, "Child 1");
    // The two children hold opposite values, so a later reading shows whose document it came from.
    testsupport::StoreDocument("Child 1.xml",
                               testsupport::ChildXml({{"isMusicEnabled", "0"}, {"isSoundEnabled", "0"}}));
    testsupport::StoreDocument("Child 2.xml",
                               testsupport::ChildXml({{"isMusicEnabled", "1"}, {"isSoundEnabled", "1"}}));
    MultiUserController& store = profiles.Start();
    AudioManager& audio = StartAudio();
    // Changing the child does not make the manager read again: both switches stay on although the
    // second child has "1" stored for each.
    store.SetCurrentActiveChild("Child 2", true);
    EXPECT_TRUE(audio.MusicStatus);
    EXPECT_TRUE(audio.SoundStatus);

    audio.SetSoundStatus(true);  // a press on the settings toggle stores it for the new child
    EXPECT_EQ(StoredValue("Child 2", "isSoundEnabled"), "0");
    EXPECT_EQ(StoredValue("Child 1", "isSoundEnabled"), "0");

    // Ending a mute reads the current child's document, so this pair is what finally brings in the
    // second child's "1" for music, which means off.
    audio.StopBackgroundMusicinOurStory();
    audio.StartBackgroundMusicinOurStory();
    EXPECT_FALSE(audio.MusicStatus) << "the new child's stored switch";
}

}  // namespace
