// The profile picker on the main menu: a dropdown of the children, current child first, shown once a name has been
// submitted and a second child exists. Picking another child stores the pick and opens the grown-ups gate; the
// switch itself happens only when the gate is passed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventInterfaces.h"

class MainScreenUserPopup : public engine::Component, public engine::IPointerClickHandler {
  public:
    static constexpr const char* kTemplate = "Prefabs/Profiles/MainScreenUserPopup";
    static constexpr const char* kBackgroundName = "Img-BlackBG";
    static constexpr const char* kGateScreen = "ParentSectionPopUp";

    engine::Ref<engine::Dropdown> DropDownBtn;
    std::vector<std::string> userName;            // the entries shown: the current child, then the others in list order
    engine::Ref<engine::GameObject> Img_BlackBG;  // the dimming background while the list is open

    // A tap on the picker.
    void OnPointerClickClick(engine::PointerEventData* eventData);
    void OnSelectClick(engine::BaseEventData* eventData);
    void OnBlackBgClick();
    // The dropdown's value change.
    void OnDropDown_UserChange(int userIndex);
    // Hides the background and the list (with the gate open).
    void CloseDropDown();
    // Shows and fills the picker when a name has been submitted and there is more than one child.
    void RefreshPicker();

    void OnPointerClick(engine::PointerEventData& eventData) override { OnPointerClickClick(&eventData); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    engine::Routine FirstFill();
    bool BackgroundShown() const { return Img_BlackBG && Img_BlackBG->activeSelf(); }

    engine::Subscription childChanged_;
};
