// The language chooser in keyboard mode: explicit neighbours for the items (rows of five) and the buttons, all
// registered with the screen's focus navigator. The feedback button sits beside Continue; while it is hidden the
// moves towards it pass on to its own neighbours.
#include "engine/ui/Selectable.h"
#include "game/content/screens/SelectLanguagePopup.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/keyboard/KeyboardList.h"

namespace {

// Null comes back both for a missing object and for one without a Selectable, so optional buttons
// can be looked up without a check first.
engine::Selectable* SelectableOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Selectable>() : nullptr;
}

}  // namespace

// Links the items by index, then links and registers the buttons, and hands over to the navigator
// last. With items in both grids, moving right runs in a ring: close, other language, English,
// suggested items, other items, Continue, close. Moving left runs the ring backwards and also
// visits the feedback button, between Continue and the last item. The links are computed from the
// items present now, so a changed grid needs another call.
void SelectLanguagePopup::SetKeyboardNavigations() {
    const std::vector<engine::GameObject*> s = Items(Content_Filtered, true);
    const std::vector<engine::GameObject*> o = Items(Content_All, true);
    const int n = static_cast<int>(s.size());
    const int m = static_cast<int>(o.size());
    engine::Selectable* english = SelectableOf(btnEnglishLang.get());
    engine::Selectable* continueButton = SelectableOf(btnContinue.get());
    engine::Selectable* firstOther = m > 0 ? SelectableOf(o[0]) : nullptr;
    engine::Selectable* lastSuggested = n > 0 ? SelectableOf(s[n - 1]) : nullptr;
    // Neither lookup checks its index; each use below has to bound it first.
    auto sAt = [&](int i) { return SelectableOf(s[i]); };
    auto oAt = [&](int j) { return SelectableOf(o[j]); };

    for (int i = 0; i < n; ++i) {
        engine::Selectable* up = i < kRowLength ? english : sAt(i - kRowLength);
        // A short last row is reached by clamping to the last item. With 7 items, item 1 goes down
        // to 6, and item 3 also to 6, as 3 + 5 is past the end. The last item, and every item of a
        // single row, moves on to the other grid.
        engine::Selectable* down = n >= 6 && i < n - 1 ? sAt(std::min(i + kRowLength, n - 1)) : firstOther;
        engine::Selectable* left = i == 0 ? english : sAt(i - 1);
        engine::Selectable* right = i == n - 1 ? firstOther : sAt(i + 1);
        if (engine::Selectable* item = sAt(i))
            item->SetNavigation(engine::Navigation::Explicit(up, down, left, right));
    }
    engine::Selectable* aboveOthers = n > 0 ? lastSuggested : english;
    for (int j = 0; j < m; ++j) {
        engine::Selectable* up = j < kRowLength ? aboveOthers : oAt(j - kRowLength);
        // No clamping here: an item with nothing below it goes to Continue. With 12 items, item 6
        // goes down to 11, but item 7 leaves the grid.
        engine::Selectable* down = j + kRowLength < m ? oAt(j + kRowLength) : continueButton;
        engine::Selectable* left = j == 0 ? aboveOthers : oAt(j - 1);
        engine::Selectable* right = j == m - 1 ? continueButton : oAt(j + 1);
        if (engine::Selectable* item = oAt(j))
            item->SetNavigation(engine::Navigation::Explicit(up, down, left, right));
    }

    for (engine::GameObject* item : s)
        AddIntoSelectableList(item, false);
    for (engine::GameObject* item : o)
        AddIntoSelectableList(item, false);
    for (engine::GameObject* button :
         {btn_close.get(), btnOtherLang.get(), btnEnglishLang.get(), btnContinue.get(), Feedbackbtn.get()}) {
        SetButtonNavigationsDirections(button);
        AddIntoSelectableList(button, button == btnContinue.get());
    }
    // The list is marked loaded and the first focus chosen only after every item and button is
    // registered.
    if (auto* navigator = GetComponent<ExplicitKeyboardNavigation>()) {
        navigator->IsListLoaded = true;
        navigator->SelectFirstSelectable();
    }
}

// Reads the grids afresh, so it can be called for one button alone. Neighbours are given in the
// order up, down, left, right.
void SelectLanguagePopup::SetButtonNavigationsDirections(engine::GameObject* button) {
    engine::Selectable* self = SelectableOf(button);
    if (!self)
        return;
    const std::vector<engine::GameObject*> s = Items(Content_Filtered, true);
    const std::vector<engine::GameObject*> o = Items(Content_All, true);
    // The way down from the choice buttons: the first suggested item, or the first of the other
    // grid when none is suggested.
    engine::GameObject* first = !s.empty() ? s.front() : !o.empty() ? o.front() : nullptr;
    // The way up from Continue and feedback looks at the other grid only, because it lies directly
    // above them.
    engine::GameObject* last = !o.empty() ? o.back() : nullptr;
    engine::Selectable* close = SelectableOf(btn_close.get());
    engine::Selectable* other = SelectableOf(btnOtherLang.get());
    engine::Selectable* english = SelectableOf(btnEnglishLang.get());
    engine::Selectable* continueButton = SelectableOf(btnContinue.get());
    engine::Selectable* feedback = SelectableOf(Feedbackbtn.get());
    if (button == btn_close.get())
        self->SetNavigation(engine::Navigation::Explicit(continueButton, other, continueButton, other));
    else if (button == btnOtherLang.get())
        self->SetNavigation(engine::Navigation::Explicit(close, SelectableOf(first), close, english));
    else if (button == btnEnglishLang.get())
        self->SetNavigation(engine::Navigation::Explicit(close, SelectableOf(first), other, SelectableOf(first)));
    else if (button == btnContinue.get())
        self->SetNavigation(engine::Navigation::Explicit(SelectableOf(last), close, feedback, close));
    else if (button == Feedbackbtn.get())
        self->SetNavigation(
            engine::Navigation::Explicit(SelectableOf(last), close, SelectableOf(last), continueButton));
}

void SelectLanguagePopup::AddIntoSelectableList(engine::GameObject* object, bool isDefault) {
    game::keyboardlist::Add(GetComponent<ExplicitKeyboardNavigation>(), object, isDefault);
}
