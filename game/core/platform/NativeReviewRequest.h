// The store's own in-app review prompt of the other platforms; this platform has its own rating flow, so the
// request does nothing.
#pragma once

#include "engine/core/Component.h"

class NativeReviewRequest : public engine::Component {
  public:
    void RequestReview() {}
};
