// The level-complete screen's layers while its picture copy flies: the lion beside the board moves every frame
// and the board does not. In tree order the lion is drawn first, under the flash and the board, so no kept picture
// of the still board forms and every frame draws it again wherever the lion or the flyer moved. While the lion
// stands clear of a column near the board's left edge, he is drawn over the screen instead: the screen is clipped
// to the right of the column and the strip of the flash and the board left of it is drawn again over him, on its
// own canvas. The picture is the same; the still board now comes first, so its picture is kept and only the
// lion's and the flyer's areas are drawn each frame.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class RectMask2D;
}

class LevelCompleteLayers : public engine::Component {
  public:
    struct Piece {
        engine::GameObject* object;
        std::string art;
    };
    // The layers on the screen `root`, with the strip of copies of its flash and board (each with its art).
    static LevelCompleteLayers& Add(engine::GameObject& root, const Piece& flash, const Piece& board);

    // The screen's flash and board, and their copies in the strip drawn over the lion.
    engine::Ref<engine::GameObject> flash, board;
    engine::Ref<engine::GameObject> strip, stripFlash, stripBoard;

    // Where the column stands, as a share of the board's width from its left edge: clear of the picture's frame,
    // its stars and the heading, inside the wood.
    static constexpr float kColumnInBoard = 0.19f;
    // Pixels the lion keeps from the column.
    static constexpr float kClearance = 4;

    void LateUpdate() override;
    void OnDisable() override;

    bool layered() const { return layered_; }

  private:
    // The column in window pixels when the flight is on and the lion stands clear of it; below 0 otherwise.
    float ColumnNow() const;
    void Layer(float column);
    void Unlayer();

    bool layered_ = false;
};
