// The grown-ups gate "ParentSectionPopUp"; here, what happens once a grown-up has answered correctly when the gate
// was opened by the main menu's profile picker: the picked child becomes current and the gate closes. The question
// itself and the pending actions of the other entries come with the grown-ups area.
#pragma once

#include <string>

#include "engine/core/Component.h"

class ParentSectionScript : public engine::Component {
  public:
    static constexpr const char* kScreenName = "ParentSectionPopUp";

    std::string txtCurrentOpenScreen;  // "SettingScreen" when the main menu's settings button opened the gate
    bool isChildChange = false;        // opened by the profile picker: no pending action follows

    // The grown-up answered correctly. With the input gate open: switches to the child stored in "SelectChildName"
    // (when one is stored) and clears it, closes the input gate for 0.7 s and closes the gate screen.
    void OnAnswerCorrect();
};
