// The reachability test every download decision uses: the network as the device reports it. No server is
// contacted, so a joined network without internet access counts as reachable.
#pragma once

#include "game/core/startup/Singleton.h"

class InternetConnectionController : public Singleton<InternetConnectionController> {
  public:
    // True when the device reports carrier data or a local network (Wi-Fi, Ethernet); false offline.
    bool IsInternetAvailable() const;

  protected:
    // Kept across scene loads.
    void Awake() override;
};
