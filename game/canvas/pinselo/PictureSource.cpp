/*
 * Decides where a named picture comes from, using the name and the mode. IsPackPicture separates
 * the numbered pack pictures from the rest; PackAssetName gives the asset name of the former,
 * while BuiltInPicturePath probes the resource folders for the latter.
 */
#include "game/canvas/pinselo/PictureSource.h"

#include <charconv>

#include "engine/platform/Resources.h"
#include "game/flow/BundleImageHandler.h"

namespace game::pinselo {

bool IsPlainFileName(std::string_view name) {
    // Refusing a leading dot rules out "." and ".." together; the limit of 128 counts bytes.
    if (name.empty() || name.front() == '.' || name.size() > 128)
        return false;
    for (char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                             c == '_' || c == '-' || c == '.';
        if (!allowed)
            return false;
    }
    return true;
}

int PackCapacity(std::string_view mode) {
    if (mode == "TapToFill" || mode == "FillColors")
        return BundleImageHandler::imagesInBundleFunPaintAndColorFill;
    if (mode == "WaterWow")
        return BundleImageHandler::imagesInBundleWaterWow;
    if (mode == "ColorsByNumbers")
        return BundleImageHandler::imagesInBundleColorbyNumbers;
    return 0;
}

bool IsPackPicture(std::string_view name, std::string_view mode) {
    int number = 0;
    const char* end = name.data() + name.size();
    // "12" is read to its end and gives 12, "12a" stops at the "a", and a number too large for int
    // sets the error.
    auto [rest, error] = std::from_chars(name.data(), end, number);
    // Only the plain decimal text of the number counts ("07" or "+7" is a built-in name).
    if (error != std::errc() || rest != end || name.empty() || name.front() == '0')
        return false;
    if ((mode == "TapToFill" || mode == "FillColors") && (number == 22 || number == 25 || number == 36))
        return false;
    // An unknown mode has capacity 0, so no number passes; a negative one such as "-5" parses but
    // falls below 1.
    return number >= 1 && number <= PackCapacity(mode);
}

std::string PackAssetName(std::string_view bundleName, std::string_view mode, std::string_view name) {
    // In "imagesbundle_1", colour by numbers picture "12" becomes
    // "assets/assetbundle/imagesbundle_1/colorsbynumbers/12.svg.txt"; in another bundle it is just
    // "12.svg".
    if (bundleName == "imagesbundle_1") {
        const std::string folder = mode == "ColorsByNumbers" ? "/colorsbynumbers/" : "/common/";
        return "assets/assetbundle/" + std::string(bundleName) + folder + std::string(name) + ".svg.txt";
    }
    return std::string(name) + ".svg";
}

std::optional<std::string> BuiltInPicturePath(std::string_view name, std::string_view mode) {
    const std::string numbers = "ColorByNumber/" + std::string(name) + ".svg";
    if (engine::Resources::Exists(numbers))
        return numbers;
    if (mode == "ColorsByNumbers")
        return std::nullopt;
    const std::string other = "SVGOtherMode/" + std::string(name) + ".svg";
    if (engine::Resources::Exists(other))
        return other;
    return std::nullopt;
}

}  // namespace game::pinselo
