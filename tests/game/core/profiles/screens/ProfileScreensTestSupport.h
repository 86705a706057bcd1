// The main scene with helpers for the child-profile screens: children added through the profile store, screens
// opened by name through the screen stack, presses on named buttons, typing into the name field.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/input/InputController.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/profiles/screens/AddEditUserPopUp.h"
#include "support/MainSceneRun.h"

namespace profiletest {

class ProfileScreenRun : public testsupport::MainSceneRun {
  public:
    MultiUserController& store() { return *MultiUserController::Instance; }
    // Adds children (not made current), oldest first.
    void AddChildren(std::initializer_list<std::string> names) {
        for (const std::string& name : names)
            store().OnAddNewUser(name, false);
    }
    // Opens a screen by name and lets it run its first frame.
    engine::GameObject& Open(const std::string& name) {
        engine::GameObject* screen = stack().SpawnUIScreen(name, false, true);
        EXPECT_NE(screen, nullptr) << name;
        Frames(2);
        return *screen;
    }
    static engine::GameObject& Child(engine::GameObject& parent, const std::string& path) {
        engine::Transform* found = parent.transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }
    template <class T>
    static T& Get(engine::GameObject& parent, const std::string& path) {
        T* found = Child(parent, path).GetComponent<T>();
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // Presses the button at `path` (its click listeners run).
    void Press(engine::GameObject& screen, const std::string& path) {
        Get<engine::Button>(screen, path).onClick.Invoke();
        Frames(1);
    }
    // Waits until the input gate opens again after a press and any delayed action has run.
    void Settle(double seconds = 1.2) { runtime->RunFor(seconds); }
    // Typing into the name field of a screen: each character passes the field's validator.
    void Type(engine::GameObject& screen, const std::string& text) {
        auto& field = Get<engine::InputField>(screen, "WindowContent/InputField");
        field.ActivateInputField();
        runtime->Service<engine::InputState>().FeedText(text);
        Frames(1);
    }
    static engine::InputField& Field(engine::GameObject& screen) {
        return Get<engine::InputField>(screen, "WindowContent/InputField");
    }

    // --- The profile list ------------------------------------------------------------------------------
    engine::GameObject& OpenList() { return Open(AddEditUserPopUp::kScreenName); }
    static AddEditUserPopUp& List(engine::GameObject& list) { return *list.GetComponent<AddEditUserPopUp>(); }
    static engine::Transform& Rows(engine::GameObject& list) { return List(list).OptionSelection->transform(); }
    // The row names from top to bottom.
    static std::vector<std::string> RowNames(engine::GameObject& list) {
        std::vector<std::string> names;
        for (engine::Transform* row : Rows(list).children())
            if (!row->gameObject().pendingDestroy())
                names.push_back(row->gameObject().name());
        return names;
    }
    static engine::GameObject& Row(engine::GameObject& list, const std::string& name) {
        return Child(*List(list).OptionSelection, name);
    }
    static bool IsHighlighted(engine::GameObject& row) {
        const bool on = Get<engine::Toggle>(row, "Toggle").isOn();
        const engine::Color32 label = engine::Color32::From(Get<engine::Text>(row, "Text").color());
        const bool orange = label == AddEditUserPopUp::kCurrentLabel;
        EXPECT_EQ(on, orange) << row.name() << ": the toggle and the label agree";
        if (!orange) {
            EXPECT_EQ(label, AddEditUserPopUp::kOtherLabel) << row.name();
        }
        return on && orange;
    }
    static bool DeleteWorks(engine::GameObject& row) {
        return Get<engine::Button>(row, "btn_DeleteStudent").interactable();
    }
    float ListScroll(engine::GameObject& list) { return Rows(list).asRect()->anchoredPosition().y; }
};

}  // namespace profiletest
