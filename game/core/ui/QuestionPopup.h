// A popup that asks something with two answers (delete this? quit?): the dimmed layer, its card, what the screen
// puts on the card, then the two answer buttons side by side along the card's bottom edge.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "game/core/ui/ScreenKit.h"

namespace game::screenkit {

// One answer: the button's object name, its caption until the text id answers, the text id and the look.
struct Answer {
    std::string name;
    std::string caption;
    std::string txtID;
    Look look = Look::Primary;
};

// The popup's shape: the layer's name, the card's size, and the answers' size, their height above the card's
// bottom edge and how far each stands from the card's middle.
struct QuestionShape {
    std::string name;
    engine::Vector2 cardSize;
    engine::Vector2 answerSize;
    float answerBottom = 0;
    float answerOffset = 0;
    Answer left;
    Answer right;
};

struct QuestionParts {
    engine::GameObject& root;
    engine::GameObject& card;
    engine::Button& left;
    engine::Button& right;
};

// Builds the popup; `content` adds the screen's component and the card's pictures and texts before the answers
// (made left first).
QuestionParts QuestionPopup(engine::Transform* parent, const QuestionShape& shape,
                            const std::function<void(engine::GameObject& root, engine::GameObject& card)>& content);

}  // namespace game::screenkit
