// Where the game's form posts go: the maker's web service, as an https base address held as a setting.
// The address comes from COLOURING_SERVICE_URL (for example "https://service.example"); it is empty by default,
// and then no post is sent. COLOURING_SERVICE_CA_FILE names extra trusted certificates (PEM), for test servers.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace game {

class WebServiceSettings {
  public:
    // The https base address without a trailing "/", or empty when none (or a non-https one) is set.
    static std::string BaseUrl();
    static std::filesystem::path CaFile();
    // The application's product name and version text, as the posts name the app (build settings).
    static std::string ProductName();
    static std::string AppVersion();
    // Replaces both settings until Reset() (tests).
    static void Override(std::string baseUrl, std::filesystem::path caFile);
    static void Reset();
};

}  // namespace game
