// What a layout group asks of each child: minimum, preferred and flexible sizes on both axes. Components
// on one object answer together; the highest layoutPriority wins, a negative value means "no opinion".
#pragma once

namespace engine {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    // Called before the sizes of an axis are read, so the element can measure itself.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

// Layout groups and fitters: they set the rectangles of their children or of themselves.
class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace engine
