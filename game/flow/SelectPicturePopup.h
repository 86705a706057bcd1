// The picture chooser "SelectPicturePopup" of the painting modes: a scrolling grid of tilted picture cards built a
// page of 12 at a time as the child scrolls, the plus card of the free-drawing modes, the buttons of the picture
// packs not yet downloaded, "new" marks, and the card tap that starts the mode through the main menu.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/controller/ImageData.h"
#include "game/flow/chooser/ChooserPaging.h"

namespace engine {
class Text;
}
class AssetInfo;

class SelectPicturePopup : public engine::Component {
  public:
    static inline engine::Ref<SelectPicturePopup> Instance;
    // The pack ("1".."4") whose button was pressed and whose download is pending; "" lets the pack buttons answer.
    static inline std::string currentDownload;

    std::string ModeType;        // the mode button that opened the chooser ("TapToFill", ...)
    std::string DirName;         // the mode's folder of saved paintings, handed to each card
    bool IsCloseCalled = false;  // the chooser's close is under way
    bool IsAnimCalled = false;   // opened over the gameplay screen

    // --- Set by the screen template ---
    std::array<engine::Ref<engine::GameObject>, 4> DownloadButton;  // "DownloadBundleIcon_1".."_4"
    engine::Ref<engine::GameObject> ScrollContent;
    engine::Ref<engine::GameObject> Template;
    engine::Ref<engine::GameObject> Template_other;
    engine::Ref<engine::GameObject> plusIcon;
    engine::Ref<engine::GameObject> GlowplusIcon;
    engine::Ref<engine::GameObject> ArtGalleryButton;
    engine::Ref<engine::GameObject> DeleteButton;
    engine::Ref<engine::GameObject> DeleteContent;    // the delete bar, sliding in from below
    engine::Ref<engine::GameObject> selectAllButton;  // the bar's select-all tick
    engine::Ref<engine::GameObject> HoldContent;      // the hold panel that guards the delete bar
    engine::Ref<engine::GameObject> btnSelectAll;
    engine::Ref<engine::GameObject> btnDeleteContent;
    engine::Ref<engine::GameObject> btnCloseContent;
    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::Text> titletxt;

    // --- State ---
    int j = 0;  // place in the card tilt cycle
    game::chooser::Paging paging;
    std::vector<ImageData> _MainDataList;
    bool _MainisOtherMode = false;
    float _delay1 = 0.02f;
    float CurrentScrollValue = 0;

    // The mode's list, folder and card template by the central controller's mode; false outside the mode table.
    static bool IsDrawingMode(const std::string& mode) { return mode == "BlankSheet" || mode == "GlowMode"; }

    // True (the stack closes the chooser) over the main menu or once closing; over the gameplay screen it leaves
    // for the main menu behind the rainbow itself and answers false.
    bool OnBackButton();

    // Button handlers (each takes the pressed control).
    void OnPictureButtonClick(engine::GameObject* button);
    void OnDownloadButtonClick(engine::GameObject* button);
    void OnCloseButtonPressed(engine::GameObject* button);

    // --- Keyboard focus ---
    // Rebuilds the navigator's stops: the grid's buttons in rows of three, then the fixed buttons.
    void AddSelectableInListForNavigation();
    void RemoveFromSelectableList() { AddSelectableInListForNavigation(); }
    void ClearSelectableList();
    void AddSelectScrollComponent(engine::GameObject& button, int rowCount, int row);
    void AddIntoSelectableList(engine::GameObject& object, bool isDefault);

    // --- Deleting own drawings ---
    int deleteImgSelectedCount = 0;   // the ticked cards
    bool IsDeleteDialogOpen = false;  // the confirmation is open
    // Press and release of the delete button with touch input: a completed hold opens the delete bar.
    void OnDeletePointerDown();
    void OnDeletePointerUp();
    // The delete button in keyboard mode opens the bar at once.
    void OnMainDeleteButtonPressed(engine::GameObject* button);
    void OnSelectAllButtonPressed(engine::GameObject* tick);
    void OnDeleteImgButtonPressed(engine::GameObject* button);
    void OnDeleteImgNoButtonPressed(engine::GameObject* button);
    // The confirmation's Yes: the ticked drawings' files and records go, one by one, with their cards.
    void OnDeleteImgYesButtonPressed();
    bool DeleteBarShown() const;
    // Ticks or unticks a card while the bar is shown; the plus card has no tick.
    void ToggleTick(engine::GameObject& card);
    // The ticked cards, counted from their ticks.
    int TickedCount() const;

    // The fill routine: the first pass gets the mode's list, later passes (pages) none.
    // `allRemaining` builds every remaining card in one pass (keyboard mode, select all).
    engine::Routine FillPictureListData(std::vector<ImageData> list, bool hasList, bool drawingMode,
                                        bool allRemaining = false);
    void SetContent(int index, const std::vector<ImageData>& list, bool drawingMode);
    void SpawnPlusObj();
    void ObserveScreenOnScroll();
    void ResetValues();
    // Shows and hides the pack buttons of the mode by which packs are loaded.
    void ShowPackButtons();
    // The download queue's progress report: the first one of a pressed pack switches its button to the loading
    // look with the figure.
    void AssetDownloadProgress(const std::shared_ptr<AssetInfo>& info);
    // A picture pack's request has ended: an arrived pack hides its button and rebuilds the grid; a failed one
    // frees the pack buttons and gives the button its download look back, so the child can try again.
    void OnPackRequestFinished(const std::shared_ptr<AssetInfo>& info);
    void AdjustUIOnBundleDownload(const std::shared_ptr<AssetInfo>& info);
    // Lays the grid out for the screen's shape (two columns on tall screens, three on the others).
    void ResolutionChange(float width, float height);
    void SetBottomPadding(float padding);
    float bottomPadding = 25;  // the grid's bottom padding of the shape; the delete bar asks for more
    // The cards built so far, in display order (the plus card excluded).
    std::vector<engine::GameObject*> Cards() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    engine::Routine StartMode();
    engine::Routine OnPictureButton();
    void ClosePopup();
    void RetireNewMarks();

    void RestoreDownloadLook(int pack);
    engine::Routine EnableDeleteContent();
    void ShowDeleteBar();
    void OnDeleteImg();
    void OnDeleteNoButtonPressed();
    void SetAllTicks(bool shown);
    void TickIfSelectingAll(engine::GameObject& card);
    bool selectingAll_ = false;  // select all is on: cards built later come ticked
    bool barRoutine_ = false;    // a press waits for its hold to open the bar

    engine::Subscription progress_;
    engine::Subscription finished_;
    engine::Subscription arrived_;
    engine::Subscription resolution_;
    bool selectionStarted_ = false;  // a card tap is under way: later taps are ignored
    bool observing_ = false;
};
