// Small interfaces through which tweens (and animation clips) reach widget properties: images, text and
// sprite renderers are coloured, canvas groups fade, filled images fill, scroll views scroll, sources play
// at a volume. A component implements the ones it has; tweens keep track of whether it still lives.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// Something with a tint colour (images, text, sprite renderers). Fading one changes the colour's alpha.
class ColorTarget {
  public:
    virtual ~ColorTarget() = default;
    virtual Color tweenColor() const = 0;
    virtual void SetTweenColor(Color color) = 0;
};

// Something with its own transparency, 0 to 1 (canvas groups).
class AlphaTarget {
  public:
    virtual ~AlphaTarget() = default;
    virtual float tweenAlpha() const = 0;
    virtual void SetTweenAlpha(float alpha) = 0;
};

// A filled image: how much of it shows, 0 to 1.
class FillTarget {
  public:
    virtual ~FillTarget() = default;
    virtual float tweenFillAmount() const = 0;
    virtual void SetTweenFillAmount(float amount) = 0;
};

// A scroll view: its normalised scroll position, (0, 0) bottom left to (1, 1) top right.
class ScrollTarget {
  public:
    virtual ~ScrollTarget() = default;
    virtual Vector2 tweenScrollPosition() const = 0;
    virtual void SetTweenScrollPosition(Vector2 position) = 0;
};

// An audio source's volume, 0 to 1.
class VolumeTarget {
  public:
    virtual ~VolumeTarget() = default;
    virtual float tweenVolume() const = 0;
    virtual void SetTweenVolume(float volume) = 0;
};

}  // namespace engine
