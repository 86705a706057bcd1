// The bundle registry's content lookups: voice clips by title in the language in force, founder-speech clips and
// the banners of other apps.
#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/ImageCodec.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/locales/LocaleManager.h"
#include "game/core/audio/AudioManager.h"

namespace {

constexpr const char* kLabel = "Asset Flow:";

// Titles of the lines the newer languages store under an id of their own (exact, case-sensitive match).
constexpr std::pair<std::string_view, std::string_view> kClipIds[] = {
    {"Wonderful!", "wonderful"},
    {"You DId It", "you_did_it"},
    {"Outstanding!", "outstanding"},
    {"Marvelous", "marvelous"},
    {"Marvelous!", "marvelous"},
    {"Good Job", "good_job"},
    {"Lion say Hi", "lion_say_hi"},
    {"Wow", "wow"},
    {"I believe in you", "i_believe_in_you"},
    {"Fantastic", "fantastic"},
    {"Nice", "nice"},
    {"Superb", "superb"},
    {"Great", "great"},
    {"Amazing", "amazing"},
    {"I am glad you here", "i_am_glad_you_here"},
    {"Pick a sticker", "take_a_sticker"},
    {"Pick a stamp", "pick_a_stamp"},
    {"Perfect", "perfect"},
    {"You Can Do It", "you_can_do_it"},
    {"well done", "well_done"},
    {"That was awesome!", "that_was_awesome"},
    {"Fantastic!", "fantastic"},
    {"Wow!", "wow"},
    {"lion no no no no", "lion_no_no"},
};

std::string CurrentLanguageCode() {
    if (LocaleManager* locales = LocaleManager::Existing()) {
        if (locales->currentLocale)
            return locales->currentLocale->languageLocale;
        if (const Locale* saved = locales->GetCurrentLocale())
            return saved->languageLocale;
    }
    return "EN";
}

// The audio clip `name` of a bundle; the clip is named after the asset's file without its extension.
std::shared_ptr<const engine::AudioClip> ClipFromBundle(const engine::Bundle& bundle, const std::string& name) {
    const engine::BundleAsset* asset = bundle.Find(name, engine::AssetType::AudioClip);
    if (!asset)
        return nullptr;
    std::string clipName = asset->name;
    if (size_t dot = clipName.rfind('.'); dot != std::string::npos && dot > 0)
        clipName.resize(dot);
    auto clip = engine::AudioClip::FromMemory(std::move(clipName), asset->bytes);
    if (!clip) {
        engine::Log::Error(kLabel, "the clip", name, "of", bundle.name(), "does not read:", clip.error());
        return nullptr;
    }
    return *clip;
}

// A picture covering the whole of a PNG or JPEG, pivot at its centre, decoded within the banner limits; none (with
// a log line) when the bytes or the image are too big or do not decode.
std::shared_ptr<engine::Sprite> CheckedPicture(std::span<const std::uint8_t> bytes, const std::string& name) {
    engine::ImageLimits limits;
    limits.maxBytes = AssetBundleManager::kMaxBannerBytes;
    limits.maxWidth = AssetBundleManager::kMaxBannerSide;
    limits.maxHeight = AssetBundleManager::kMaxBannerSide;
    auto image = engine::ImageCodec::Decode(bytes, limits);
    if (!image) {
        engine::Log::Error(kLabel, "banner", name, "refused:", image.error());
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture2D>(4, 4, engine::TextureFormat::ARGB32, false);
    texture->Reinitialize(image->width, image->height);
    if (!texture->SetPixels32(image->pixels)) {
        engine::Log::Error(kLabel, "banner", name, "refused: its pixels do not fit");
        return nullptr;
    }
    texture->Apply();
    auto picture = engine::Sprite::Create(
        texture, engine::Rect{0, 0, static_cast<float>(image->width), static_cast<float>(image->height)}, {0.5f, 0.5f});
    picture->SetName(name);
    return picture;
}

}  // namespace

std::string AssetBundleManager::checkForLangNewName(const std::string& title) {
    for (const auto& [line, id] : kClipIds)
        if (line == title)
            return std::string(id);
    return {};
}

std::string AssetBundleManager::VoiceClipName(const std::string& title) {
    if (!AudioManager::IsNewLocalizationLanguage())
        return title;
    const std::string code = engine::ToLowerAscii(CurrentLanguageCode());
    const std::string id = checkForLangNewName(title);
    if (id.empty())
        return title + "_" + code;
    if (currentLangBundle && currentLangBundle->name() == "sound_common")
        return id + "_sq";
    return id + "_" + code;
}

std::shared_ptr<const engine::AudioClip> AssetBundleManager::LoadAudioFromAssetBundle(const std::string& title) {
    const std::string clipName = VoiceClipName(title);
    if (!currentLangBundle)
        return nullptr;
    return ClipFromBundle(*currentLangBundle, clipName);
}

std::shared_ptr<const engine::AudioClip> AssetBundleManager::GetAssetBundleSoundForSpeech(
    const std::string& name) const {
    if (!isBundleContains(assetNameSpeech))
        return nullptr;
    return ClipFromBundle(*GetAssetBundle(assetNameSpeech), name);
}

std::shared_ptr<engine::Sprite> AssetBundleManager::GetAssetBundleImageForBanner(const std::string& name) {
    if (!isBundleContains(assetNameMoreAppsBanner))
        return nullptr;
    const std::string lower = engine::ToLowerAscii(name);
    if (auto made = dictBannerPictures.find(lower); made != dictBannerPictures.end())
        return made->second;

    const std::shared_ptr<const engine::Bundle> bundle = GetAssetBundle(assetNameMoreAppsBanner);
    std::shared_ptr<engine::Sprite> picture;
    if (const engine::BundleAsset* raw = bundle->Find(lower + ".bytes", engine::AssetType::Bytes);
        raw && engine::ToLowerAscii(raw->name) == lower + ".bytes") {
        picture = CheckedPicture(raw->bytes, lower);
    } else if (const engine::BundleAsset* sprite = bundle->Find(lower, engine::AssetType::Sprite)) {
        picture = CheckedPicture(sprite->bytes, lower);
    }
    // The bundle never changes during a run, so a missing or refused banner stays none too.
    dictBannerPictures[lower] = picture;
    return picture;
}
