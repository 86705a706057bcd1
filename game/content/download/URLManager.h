// Maps a request's category to the tag of the source that serves it, and builds the address the HTTP source
// fetches from: below the bundle server's https base address, a setting that is empty by default
// ($COLOURING_BUNDLE_SERVER). Without a base the address is the bare bundle name, which only the cache can serve.
#pragma once

#include <string>
#include <string_view>

#include "game/content/AssetInfo.h"
#include "game/core/startup/Singleton.h"

class URLManager : public Singleton<URLManager> {
  public:
    static inline const std::string kPlayAssetTag = "PlayAsset";

    // The bundle server's base address; only an https address is used. Read from $COLOURING_BUNDLE_SERVER when
    // the manager is created; tests set it directly.
    std::string bundleServerURL;

    // "PlayAsset" for the categories delivered as asset packs, empty for those the HTTP source serves.
    static std::string getAWSURLByAssetCategory(const AssetInfo& request);
    // The tag and the bundle name joined as path parts, below the base address when one is set.
    std::string GetFullURL(const AssetInfo& request) const;
    // The base address in force: the setting when it is an https address, else empty.
    std::string BaseURL() const;

    static bool IsHttpsAddress(std::string_view address);
    // Joins two address parts with one "/" between them; an empty part adds nothing.
    static std::string JoinPath(std::string_view first, std::string_view second);

  protected:
    void Awake() override;
};
