// Importer-wide settings: the report level and the cap on unsupported-feature warnings. One instance is current.
#pragma once

#include <string>
#include <vector>

#include "game/vector/import/ImportSettings.h"
#include "game/vector/import/LogLevel.h"

namespace PinseloPro::Vectrine {

class GlobalSettings {
  public:
    LogLevel levelOfLog = LogLevel::CRITICALS;
    int maxUnsupportedFeatureWarningCount = 5;
    ImportSettings defaultImportSettings;
    bool extraDevelopementChecks = false;

    static std::vector<std::string> searchPaths;  // {"Assets"}

    // The level as 0 to 3; 2 for a value outside that range.
    int logLevelInteger() const;

    // The settings in use, created with all defaults on first use. Safe from the import's worker threads.
    static GlobalSettings& Get();
    // Replaces the settings in use (tests raise the level this way); not while an import runs.
    static void SetCurrent(const GlobalSettings& settings);

  private:
    static GlobalSettings& Current();
};

}  // namespace PinseloPro::Vectrine
