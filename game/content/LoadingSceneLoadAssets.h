// The start-up content loader: reads the built-in bundle-name table (which voice pack belongs to which language;
// the locale manager looks codes up in it) and places the first requests of a run: the English voice pack on the
// first launch and the character-room bundle when it was loaded in an earlier run. Kept across scene loads.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/content/LanguagesBundleNames.h"

class LoadingSceneLoadAssets : public engine::Component {
  public:
    // The first instance created (made by the bundle registry when the scene holds none).
    static inline engine::Ref<LoadingSceneLoadAssets> Instance;
    // The parsed bundle-name table; none until it has been read (or when it is missing or malformed).
    static inline std::optional<LanguagesBundleNames> objLanguagesBundleNames;

    // Reads "DataFiles/LanguagesBundleNames"; a missing or unreadable table leaves the one read before.
    void ParseLanguagesBundleNamesXML();
    // The first requests, 0.1 s after the loader is enabled.
    void LoadBundleAfterDelay();
    // The room bundle as a background request, when it was loaded in an earlier run.
    void DownloadImagesBundles();

    void Awake() override;
    void OnEnable() override;
};
