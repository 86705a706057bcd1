// The current importer-wide settings, created on first use.
#include "game/vector/import/GlobalSettings.h"

namespace PinseloPro::Vectrine {

std::vector<std::string> GlobalSettings::searchPaths{"Assets"};

// The cast goes through int because a LogLevel can hold a number that none of its enumerators has.
int GlobalSettings::logLevelInteger() const {
    const int level = static_cast<int>(levelOfLog);
    return level >= 0 && level <= 3 ? level : 2;
}

GlobalSettings& GlobalSettings::Current() {
    static GlobalSettings current;  // thread-safe initialisation
    return current;
}

GlobalSettings& GlobalSettings::Get() {
    return Current();
}

// Assigns into the one instance, so references from Get stay valid; the static searchPaths is
// untouched.
void GlobalSettings::SetCurrent(const GlobalSettings& settings) {
    Current() = settings;
}

}  // namespace PinseloPro::Vectrine
