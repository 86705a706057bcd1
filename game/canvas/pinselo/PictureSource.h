// Where the canvas finds a picture by its name: the help pictures, the built-in folders, the picture packs, and the
// rule that a picture name is a plain file name (it becomes the stem of a saved painting).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::pinselo {

// A name of letters, digits, spaces, '_', '-' and '.' that is not empty, "." or "..", starts with no '.' and
// holds no path separator or control character.
bool IsPlainFileName(std::string_view name);

// The pack capacity of a mode: 193 for the tap and brush modes, 25 for colour by numbers, 63 for water reveal,
// 0 for any other mode.
int PackCapacity(std::string_view mode);
// The picture is the decimal text of a number 1..capacity of its mode; pictures 22, 25 and 36 of the tap and brush
// modes are built in.
bool IsPackPicture(std::string_view name, std::string_view mode);
// The asset that holds a pack picture's SVG text in the bundle `bundleName`.
std::string PackAssetName(std::string_view bundleName, std::string_view mode, std::string_view name);

// The built-in SVG resource of a picture that is not in a pack: "ColorByNumber/<name>.svg" when present, else (not
// in colour by numbers) "SVGOtherMode/<name>.svg"; none when neither exists.
std::optional<std::string> BuiltInPicturePath(std::string_view name, std::string_view mode);

}  // namespace game::pinselo
