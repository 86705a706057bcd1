// Built-in resources, addressed by path without extension ("Csv/OtherMode" is data/Csv/OtherMode.csv).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
  public:
    // The folder holding the built-in resources: $COLOURING_RESOURCES, else data/ beside the executable,
    // else the source tree's data/.
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);

    // The file for a resource path. Tries the path as given, then with the usual extensions; a path that
    // differs only in letter case also matches. Paths leaving the resource folder are refused.
    static std::optional<std::filesystem::path> Find(std::string_view resourcePath);
    static std::optional<std::string> LoadText(std::string_view resourcePath);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view resourcePath);
    static bool Exists(std::string_view resourcePath) { return Find(resourcePath).has_value(); }
};

}  // namespace engine
