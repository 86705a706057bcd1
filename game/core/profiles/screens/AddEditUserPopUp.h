// The profile list "AddEditUser" of the grown-ups settings: one row per child (newest on top) with a selection
// toggle, an edit and a delete button, plus the add and share buttons. The current child's row is on and its name
// orange; the list follows the profile store's child-change event and blocks its toggles during every change.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

class AddEditUserPopUp : public engine::Component {
  public:
    static constexpr const char* kScreenName = "AddEditUser";
    static constexpr const char* kRowTemplate = "Prefabs/Profiles/StudentDetail";
    static constexpr float kRowHeight = 80;
    static constexpr engine::Color32 kCurrentLabel{255, 146, 56};  // orange
    static constexpr engine::Color32 kOtherLabel{31, 72, 148};     // blue

    engine::Ref<engine::GameObject> AddChildSettingScreen;  // the settings panel's add-child button ("Txt-ADD")
    engine::Ref<engine::GameObject> OptionSelection;        // the rows' container
    std::string goStudentDetail = kRowTemplate;             // the row template's path
    engine::Ref<engine::GameObject> HintImage;              // the first-time hint
    engine::Ref<engine::GameObject> Addbtn;
    engine::Ref<engine::GameObject> btnShare;
    engine::Ref<engine::Image> StopToggle;  // a full-size image that takes the presses while the list is blocked

    std::vector<std::string> lstStudentName;  // oldest first, as the store lists them
    int TotalChildUserCount = 1;
    std::string CurrentChildName;  // the highlighted child
    bool isChildChange = false;    // false while the list itself changes the selection or refreshes

    engine::Ref<engine::GameObject> selectChild;       // the row whose edit or delete is pending
    engine::Ref<engine::GameObject> FirstChildObject;  // the row whose delete button was disabled

    // --- Buttons ---------------------------------------------------------------------------------------
    void OnAddBtnClick(engine::GameObject* button);
    void OnEditClicked(engine::GameObject* row);
    // Refused with one child or fewer.
    void OnDeleteClicked(engine::GameObject* row);
    void OnClosebtnClick(engine::GameObject* button);
    void onShareClick(engine::GameObject* button);
    // A row's toggle changed.
    void OnBoolChange(engine::Toggle* toggle);
    void DestroyHelp();

    // --- List ----------------------------------------------------------------------------------------
    // Adds a row for the current child, then applies the add-button and scroll rules.
    void InstantiateStudentRow();
    // Adds the row of `name` at the top of the list.
    void DisplayStudentData(const std::string& name);
    // Scrolls the current child's row near the top and shows the add button below 20 children.
    void SetScrollPosition();
    void DoAddbtnVisible();
    // With one child its delete button is off; with more the remembered row's delete button works again.
    void DisableDeleteButtonEffectForOneUser();
    // The row of a child; none when the list has no row of that name.
    engine::GameObject* FindRow(const std::string& name) const;

    // --- Delayed actions ---------------------------------------------------------------------------
    void AddUser();
    void editChild();
    void deleteChild();
    void onClose();
    void onShare();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    void Block();
    void Unblock();
    void ReloadNames();
    // The row's toggle and label as the current child's (orange, on) or another's (blue, off).
    static void ShowAsCurrent(engine::GameObject& row, bool current);
    void HighlightCurrent(const std::string& current);
    void OnCurrentChildChange();
    std::vector<engine::GameObject*> Rows() const;

    engine::Subscription childChanged_;
};
