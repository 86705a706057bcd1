/*
 * Fills a map of clips from an asset bundle and plays them by name through an AudioSource on the
 * same object, which is added at the first play if there is none. Loading happens on enable, and
 * PlayAudio triggers it itself while the map is still empty. Each refusal to play gives false, and
 * only clips that were really started enter the played list.
 */
#include "game/modes/colorrain/ColorRainAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Bundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/content/AssetBundleManager.h"
#include "game/core/audio/AudioManager.h"

namespace ShapeColor {

namespace {
constexpr const char* kLabel = "AudioPlayer";
}

void AudioPlayer::OnEnable() {
    LoadAudioClips();
}

void AudioPlayer::LoadAudioClips() {
    std::shared_ptr<const engine::Bundle> source = bundle;
    if (!source) {
        AssetBundleManager* bundles = AssetBundleManager::Instance.get();
        if (!bundles) {
            engine::Log::Warning(kLabel, "AssetBundleManager not available.");
            return;
        }
        source = bundles->GetAssetBundle(AssetBundleManager::ColorRainModeBundle);
    }
    if (!source)
        return;
    // Cleared only once a bundle is in hand, so a reload that finds none keeps the earlier clips.
    audioClipDictionary.clear();
    for (const engine::BundleAsset* asset : source->LoadAllAssets(engine::AssetType::AudioClip)) {
        std::string name = asset->name;
        // Only the last extension goes: "a.b.ogg" becomes "a.b", while ".ogg" stays whole. Assets
        // that differ only in extension share a key, and the later one wins.
        if (size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0)
            name.resize(dot);
        auto clip = engine::AudioClip::FromMemory(name, asset->bytes);
        if (!clip) {
            engine::Log::Warning(kLabel, "the clip", asset->name, "does not read:", clip.error());
            continue;
        }
        audioClipDictionary[name] = *clip;
    }
    engine::Log::Info(kLabel,
                      "Loaded " + std::to_string(audioClipDictionary.size()) + " audio clips from asset bundle.");
}

bool AudioPlayer::PlayAudio(const std::string& audioName) {
    if (audioName.empty()) {
        engine::Log::Warning(kLabel, "Audio name is null or empty.");
        return false;
    }
    // Without an AudioManager the sound counts as on.
    if (AudioManager* sound = AudioManager::Instance.get(); sound && !sound->SoundStatus)
        return false;
    if (audioClipDictionary.empty())
        LoadAudioClips();  // the manager may ask before this component was enabled
    auto found = audioClipDictionary.find(audioName);
    if (found == audioClipDictionary.end()) {
        engine::Log::Warning(kLabel, "Audio clip '" + audioName + "' not found in loaded clips.");
        return false;
    }
    engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
    if (!source)
        source = &gameObject().AddComponent<engine::AudioSource>();
    source->PlayOneShot(found->second);
    played_.push_back(audioName);
    return true;
}

}  // namespace ShapeColor
