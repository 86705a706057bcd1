// Kinds of asset a content bundle holds, told apart by file name when a bundle is packed.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class AssetType { Template, Texture, Sprite, AudioClip, Text, Bytes };

// "template", "texture", "sprite", "audio", "text", "bytes": the words a bundle manifest uses.
std::string_view AssetTypeName(AssetType type);
std::optional<AssetType> ParseAssetType(std::string_view name);

// The type of a file inside a bundle folder, from its relative path ("sprites/star.png" is a sprite,
// "room.template" a template, "Good Job.ogg" an audio clip, "page.svg.txt" text, "x.bytes" bytes).
AssetType AssetTypeForPath(std::string_view relativePath);

// Whether an asset stored as `stored` may be loaded as `wanted`: pictures load as textures or sprites,
// text and bytes load as either, everything loads as raw bytes.
bool AssetTypeLoadsAs(AssetType stored, AssetType wanted);

}  // namespace engine
