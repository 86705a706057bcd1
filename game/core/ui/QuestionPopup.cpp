/*
 * Assembles the popup from ScreenKit's Popup and TextButton, letting the caller fill the card in
 * between. The references handed back point into the built tree.
 */
#include "game/core/ui/QuestionPopup.h"

namespace game::screenkit {

namespace {

engine::Button& AnswerButton(engine::GameObject& card, const QuestionShape& shape, const Answer& answer, float x) {
    // Anchor and pivot are both bottom centre, so an answerOffset of 150 centres the buttons at
    // -150 and 150.
    const engine::Placement at{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, shape.answerBottom}, shape.answerSize};
    return TextButton(card, answer.name, at, answer.caption, answer.txtID, answer.look);
}

}  // namespace

QuestionParts QuestionPopup(engine::Transform* parent, const QuestionShape& shape,
                            const std::function<void(engine::GameObject& root, engine::GameObject& card)>& content) {
    engine::GameObject* card = nullptr;
    engine::GameObject& root = Popup(parent, shape.name, shape.cardSize, card);
    // Popup has set `card` by now, so the callback may build on it.
    content(root, *card);
    engine::Button& left = AnswerButton(*card, shape, shape.left, -shape.answerOffset);
    engine::Button& right = AnswerButton(*card, shape, shape.right, shape.answerOffset);
    return {root, *card, left, right};
}

}  // namespace game::screenkit
