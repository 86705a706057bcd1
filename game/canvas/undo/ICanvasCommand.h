// One undoable step of the painting canvas: it records the paint before and after itself and can put either back.
#pragma once

namespace Pinselo::Canvas1 {

class ICanvasCommand {
  public:
    virtual ~ICanvasCommand() = default;
    virtual void BeforeCommand() = 0;
    virtual void AfterCommand() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
};

}  // namespace Pinselo::Canvas1
