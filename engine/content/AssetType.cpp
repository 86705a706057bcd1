/*
 * Maps asset types to manifest words and back, derives a type from a file path, and decides which
 * stored types may be loaded as which others. The functions keep no state.
 */
#include "engine/content/AssetType.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {}  // namespace

std::string_view AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::Template:
            return "template";
        case AssetType::Texture:
            return "texture";
        case AssetType::Sprite:
            return "sprite";
        case AssetType::AudioClip:
            return "audio";
        case AssetType::Text:
            return "text";
        case AssetType::Bytes:
            return "bytes";
    }
    return "bytes";
}

// Compares against AssetTypeName, so each word is spelled in one place and must match exactly,
// case included. A new type has to join this list too, or its word will not parse.
std::optional<AssetType> ParseAssetType(std::string_view name) {
    for (AssetType type : {AssetType::Template, AssetType::Texture, AssetType::Sprite, AssetType::AudioClip,
                           AssetType::Text, AssetType::Bytes})
        if (AssetTypeName(type) == name)
            return type;
    return std::nullopt;
}

AssetType AssetTypeForPath(std::string_view relativePath) {
    const std::string path = ToLowerAscii(relativePath);
    if (EndsWith(path, ".template"))
        return AssetType::Template;
    // Only a whole folder name counts, at the start or further down: "ui/Sprites/a.png" is a
    // sprite, "mysprites/a.png" a texture.
    if (EndsWith(path, ".png") || EndsWith(path, ".jpg") || EndsWith(path, ".jpeg")) {
        // Pictures kept in a "sprites" folder are sprites; all others are plain textures.
        bool inSprites = path.rfind("sprites/", 0) == 0 || path.find("/sprites/") != std::string::npos;
        return inSprites ? AssetType::Sprite : AssetType::Texture;
    }
    if (EndsWith(path, ".ogg") || EndsWith(path, ".wav"))
        return AssetType::AudioClip;
    for (std::string_view ext : {".txt", ".csv", ".json", ".xml", ".svg"})
        if (EndsWith(path, ext))
            return AssetType::Text;
    return AssetType::Bytes;
}

// The relation is not symmetric: a template loads as bytes, but bytes do not load as a template.
bool AssetTypeLoadsAs(AssetType stored, AssetType wanted) {
    if (stored == wanted || wanted == AssetType::Bytes)
        return true;
    auto picture = [](AssetType t) { return t == AssetType::Texture || t == AssetType::Sprite; };
    if (picture(stored) && picture(wanted))
        return true;
    return stored == AssetType::Bytes && wanted == AssetType::Text;
}

}  // namespace engine
