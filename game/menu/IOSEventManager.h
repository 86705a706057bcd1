// The deep-link receiver: the event named by the launch link waits here until its main-menu action runs. Kept
// across scene loads; the first instance created is `Instance`.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class IOSEventManager : public engine::Component {
  public:
    static inline engine::Ref<IOSEventManager> Instance;

    // The pending event; empty when none is pending. Its action clears it once performed.
    std::string myEventName;

    // After `delay` seconds, performs the main-menu action of the event pending at that moment. Start it on this
    // component. Events without an action here stay pending.
    engine::Routine IOSEventAction(float delay);

    // Handler of the platform's deep-link activation: records the event the link names (the text between its
    // first and second "="), when it is one the receiver knows; room and season events also queue the room
    // bundle in the background.
    void onDeepLinkActivated(const std::string& url);

    void Awake() override;
    // Listens to the platform's links from now on (and takes the launch link at once).
    void OnEnable() override;
    void OnDestroy() override;

  private:
    static bool IsOneOf(const std::string& name, std::initializer_list<const char*> names);
    bool listening_ = false;
    engine::ListenerId listener_ = 0;
};
