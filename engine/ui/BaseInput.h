// What the input module reads: mouse, touches and keys of the engine's input state. Replace it on the module
// to feed another source.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class BaseInput {
  public:
    virtual ~BaseInput() = default;
    virtual bool mousePresent() const;
    virtual Vector2 mousePosition() const;  // window pixels, origin bottom left
    virtual Vector2 mouseScrollDelta() const;
    virtual bool GetMouseButton(int button) const;
    virtual bool GetMouseButtonDown(int button) const;
    virtual bool GetMouseButtonUp(int button) const;
    virtual int touchCount() const;
    virtual Touch GetTouch(int index) const;
    virtual bool GetKey(KeyCode key) const;
    virtual bool GetKeyDown(KeyCode key) const;
    // Text typed this frame.
    virtual std::string inputString() const;
};

}  // namespace engine
