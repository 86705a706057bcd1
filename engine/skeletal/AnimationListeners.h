// A component's handlers on an animation state's notices, each reached through a weak handle to the component, so
// a handler whose component has gone first does nothing. Every handler is subscribed with the component as its
// owner; StopListening removes them all again:
//
//   Listen(skeleton.state(), *this).OnComplete(&Rabbit::OnComplete).OnEvent(&Rabbit::OnEvent);
#pragma once

#include "engine/core/Ref.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/TrackEntry.h"

namespace engine {

template <class C>
class AnimationListeners {
  public:
    AnimationListeners(AnimationState& state, C& owner) : state_(state), owner_(owner) {}

    AnimationListeners& OnComplete(void (C::*handler)(TrackEntry&)) {
        state_.onComplete.Subscribe(Forward(handler), &owner_);
        return *this;
    }
    AnimationListeners& OnInterrupt(void (C::*handler)(TrackEntry&)) {
        state_.onInterrupt.Subscribe(Forward(handler), &owner_);
        return *this;
    }
    AnimationListeners& OnStart(void (C::*handler)(TrackEntry&)) {
        state_.onStart.Subscribe(Forward(handler), &owner_);
        return *this;
    }
    AnimationListeners& OnEvent(void (C::*handler)(TrackEntry&, const SkeletonEvent&)) {
        Ref<C> self = &owner_;
        state_.onEvent.Subscribe(
            [self, handler](TrackEntry& entry, const SkeletonEvent& event) {
                if (C* c = self.get())
                    (c->*handler)(entry, event);
            },
            &owner_);
        return *this;
    }
    // A keyed-event handler that needs only the event.
    AnimationListeners& OnEvent(void (C::*handler)(const SkeletonEvent&)) {
        Ref<C> self = &owner_;
        state_.onEvent.Subscribe(
            [self, handler](TrackEntry&, const SkeletonEvent& event) {
                if (C* c = self.get())
                    (c->*handler)(event);
            },
            &owner_);
        return *this;
    }

  private:
    auto Forward(void (C::*handler)(TrackEntry&)) {
        Ref<C> self = &owner_;
        return [self, handler](TrackEntry& entry) {
            if (C* c = self.get())
                (c->*handler)(entry);
        };
    }

    AnimationState& state_;
    C& owner_;
};

template <class C>
AnimationListeners<C> Listen(AnimationState& state, C& owner) {
    return {state, owner};
}

// Removes every handler `owner` subscribed on the notices of `state`.
inline void StopListening(AnimationState& state, const void* owner) {
    for (auto* notice : {&state.onStart, &state.onInterrupt, &state.onEnd, &state.onComplete, &state.onDispose})
        notice->UnsubscribeOwner(owner);
    state.onEvent.UnsubscribeOwner(owner);
}

}  // namespace engine
