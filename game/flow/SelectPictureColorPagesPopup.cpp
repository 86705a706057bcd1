/*
 * Fills a scrolling chooser with cards for the downloaded pages, one batch at a time, and opens
 * the one that is tapped. Start runs StartMode, which prepares the shared state, starts a
 * repeating scroll check and loads the first batch; the check then asks FillPictureListData for
 * more until the paging says to stop. The order is fixed on the first fill, and later batches
 * index into that same _MainDataList.
 */
#include "game/flow/SelectPictureColorPagesPopup.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/chooser/ChooserCards.h"
#include "game/flow/colorpages/ColorPagesCard.h"

using game::ScreenPress;

// Unfinished pages come first, and the stable sort keeps the given order within each group: A
// finished, B unfinished, C not downloaded, D unfinished gives B, D, A.
std::vector<ImageData> SelectPictureColorPagesPopup::OrderPages(const std::vector<ImageData>& list) {
    std::vector<ImageData> pages;
    for (const ImageData& record : list)
        if (record.isDownloaded)
            pages.push_back(record);
    std::stable_sort(pages.begin(), pages.end(),
                     [](const ImageData& a, const ImageData& b) { return !a.isfullcompleted && b.isfullcompleted; });
    return pages;
}

void SelectPictureColorPagesPopup::Awake() {
    Instance = this;
}

void SelectPictureColorPagesPopup::OnDestroy() {
    // Another chooser may have taken over Instance in the meantime; its entry must not be cleared.
    if (Instance.get() == this)
        Instance = nullptr;
}

void SelectPictureColorPagesPopup::Start() {
    StartCoroutine(StartMode());
}

engine::Routine SelectPictureColorPagesPopup::StartMode() {
    GameUIController* controller = GameUIController::Instance.get();
    if (engine::GameObject* gallery = ArtGalleryButton.get())
        gallery->SetActive(controller && controller->CheckIfAnyimageCompleted());
    // In other modes only the gallery button is set; no list is touched and no scroll check
    // starts.
    if (!controller || controller->CurrentModeType != "ColorPages")
        co_return;
    DirName = GameUIController::colorPagesDirectoryName;
    // FillPictureListData skips names already in this list, so names left from an earlier visit
    // would keep their cards from being built.
    controller->PictureNameList.clear();
    // The callback holds a Ref and checks it at each tick instead of relying on a bare pointer to
    // the chooser.
    InvokeRepeating("ObserveScreenOnScroll", 0.1f, 0.3f, [self = engine::Ref<SelectPictureColorPagesPopup>(this)] {
        if (SelectPictureColorPagesPopup* chooser = self.get())
            chooser->ObserveScreenOnScroll();
    });
    co_await FillPictureListData(controller->colorPagesImageDataList, true);
}

// The list is taken by value because the routine suspends and may outlive the caller's argument.
// It is read only when `first` is true; later calls pass an empty one.
engine::Routine SelectPictureColorPagesPopup::FillPictureListData(std::vector<ImageData> list, bool first) {
    if (first)
        _MainDataList = OrderPages(list);
    // Set only while it is not positive, so a total given beforehand stays and caps the number of
    // entries shown.
    if (paging.totalcount <= 0)
        paging.totalcount = static_cast<int>(_MainDataList.size());
    const game::chooser::Paging::Page page = paging.NextPage(static_cast<int>(_MainDataList.size()), false);
    if (paging.dostopObserverscroll)
        CancelInvoke("ObserveScreenOnScroll");
    GameUIController* controller = GameUIController::Instance.get();
    for (int i = page.first; i < page.last && i < paging.totalcount; ++i) {
        // The name is recorded before its card is built, so a picture listed twice gets one card.
        // Without a controller no card is built at all.
        if (controller &&
            std::find(controller->PictureNameList.begin(), controller->PictureNameList.end(),
                      _MainDataList[static_cast<size_t>(i)].ImageName) == controller->PictureNameList.end()) {
            controller->PictureNameList.push_back(_MainDataList[static_cast<size_t>(i)].ImageName);
            SetContent(i, _MainDataList);
        }
        // Spreads the building over time, about 0.2 seconds for ten entries; skipped duplicates
        // wait as well.
        co_await engine::WaitForSeconds(0.02f);
    }
}

void SelectPictureColorPagesPopup::SetContent(int index, const std::vector<ImageData>& list) {
    if (!ScrollContent || index < 0 || index >= static_cast<int>(list.size()))
        return;
    engine::GameObject& card =
        game::colorpageschooser::BuildCard(*ScrollContent, *this, list[static_cast<size_t>(index)].ImageName, DirName);
    const game::chooser::Tilt tilt = game::chooser::NextTilt(j);
    // Half the given tilt is used, so 6 degrees become 3; with keepTemplate the card keeps the
    // rotation it was built with.
    if (!tilt.keepTemplate)
        card.transform().SetLocalEulerAngles({0, 0, tilt.degrees * 0.5f});
    card.SetActive(true);
}

void SelectPictureColorPagesPopup::ObserveScreenOnScroll() {
    // Once paging has stopped, a late tick asks for nothing more.
    if (!ScrollContent || !ScrollContent->rectTransform() || paging.dostopObserverscroll)
        return;
    if (paging.ScrollAsksForPage(ScrollContent->rectTransform()->anchoredPosition().y))
        StartCoroutine(FillPictureListData({}, false));
}

void SelectPictureColorPagesPopup::OnPictureButtonClick(engine::GameObject* button) {
    // One page at a time: a second tap while the first page opens is ignored.
    if (isLoadingGame || !button || !ScreenPress::GateOpen())
        return;
    GameUIController* controller = GameUIController::Instance.get();
    engine::Transform* card = button->transform().parent();
    if (!controller || !card)
        return;
    ScreenPress::CloseGate(1.0f);
    isLoadingGame = true;
    if (AudioManager* audio = AudioManager::Instance.get(); audio && ClickedSound)
        audio->PlayColorFillSound(ClickedSound);
    ScreenPress::Bounce(button);
    // The selection is the name of the button's direct parent, so the button must stay directly
    // under the card and the card must carry the image's name.
    controller->SelectedColorPagesImageName = card->gameObject().name();
    // Cleared before the load starts, so that a true left by an earlier page is not taken for this
    // one's completion.
    GameUIController::ColorPagesLoadingCompleted = false;
    // Runs on the controller, so the load does not depend on this chooser staying alive.
    controller->StartCoroutine(controller->LoadColoringPage());
}

void SelectPictureColorPagesPopup::OnCloseButtonPressed(engine::GameObject* button) {
    if (!ScreenPress::Take(button, 0.5f))
        return;
    ClosePopup();
}

void SelectPictureColorPagesPopup::ClosePopup() {
    ScreenPress::Back(true);
}

// Only answers true; the closing itself is not done here.
bool SelectPictureColorPagesPopup::OnBackButton() {
    return true;
}
