// The start-up content loader; here, the bundle-name table it reads, which the locale manager looks codes up in.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "game/content/LanguagesBundleNames.h"

class LoadingSceneLoadAssets : public engine::Component {
  public:
    // The parsed bundle-name table; none until it has been read (or when it is missing or malformed).
    static inline std::optional<LanguagesBundleNames> objLanguagesBundleNames;
};
