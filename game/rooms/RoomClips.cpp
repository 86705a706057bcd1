/*
 * Finds clips by field name in the hub's room bundle and plays them on the hub's single audio
 * source. The three play methods go through Find first, then give false without touching the
 * source if the clip, the source or the sound setting is missing. Since the source is shared, its
 * loop flag carries over from one call to the next.
 */
#include "game/rooms/RoomClips.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Bundle.h"
#include "engine/core/Log.h"
#include "game/core/audio/AudioManager.h"
#include "game/rooms/ZumpoRoomRewamp.h"

using game::RoomClips;

std::shared_ptr<const engine::AudioClip> RoomClips::Find(const std::string& field) {
    lastAsked = field;
    // An empty name means no clip and is left out of the log, though it still replaces lastAsked.
    if (field.empty())
        return nullptr;
    ZumpoRoomRewamp* hub = ZumpoRoomRewamp::Instance.get();
    const engine::Bundle* bundle = hub ? hub->roomBundle.get() : nullptr;
    const engine::BundleAsset* asset = bundle ? bundle->Find("Sounds/" + field + ".ogg") : nullptr;
    if (!asset) {
        engine::Log::Warning("Rooms", "no clip", field, "in the room bundle; skipped");
        return nullptr;
    }
    // The clip is read from the bundle's bytes on each call, for Length as well; nothing is kept
    // here.
    auto clip = engine::AudioClip::FromMemory(field, asset->bytes);
    if (!clip) {
        engine::Log::Warning("Rooms", "clip", field, "does not read:", clip.error());
        return nullptr;
    }
    return *clip;
}

namespace {

engine::AudioSource* HubSource() {
    ZumpoRoomRewamp* hub = ZumpoRoomRewamp::Instance.get();
    return hub ? hub->src_audio.get() : nullptr;
}

bool SoundOn() {
    return AudioManager::Instance && AudioManager::Instance->isSoundEnabled();
}

}  // namespace

bool RoomClips::Play(const std::string& field) {
    auto clip = Find(field);
    engine::AudioSource* source = HubSource();
    if (!clip || !source || !SoundOn())
        return false;
    // PlayLoop leaves the flag set, and without this reset a single line would repeat.
    source->SetLoop(false);
    source->SetClip(clip);
    source->Play();
    return true;
}

bool RoomClips::PlayOneShot(const std::string& field) {
    auto clip = Find(field);
    engine::AudioSource* source = HubSource();
    if (!clip || !source || !SoundOn())
        return false;
    source->PlayOneShot(clip);
    return true;
}

bool RoomClips::PlayLoop(const std::string& field) {
    auto clip = Find(field);
    engine::AudioSource* source = HubSource();
    if (!clip || !source || !SoundOn())
        return false;
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    return true;
}

// Acts only while the loop flag is set, so a line started by Play is not cut off.
void RoomClips::StopLoop() {
    engine::AudioSource* source = HubSource();
    if (source && source->loop()) {
        source->Stop();
        source->SetLoop(false);
    }
}

void RoomClips::Stop() {
    if (engine::AudioSource* source = HubSource())
        source->Stop();
}

// Works with sound off too, so timings taken from it do not depend on the setting.
float RoomClips::Length(const std::string& field) {
    auto clip = Find(field);
    return clip ? static_cast<float>(clip->length()) : 0.0f;
}
