/*
 * Runs one showing of the picture grid, from picking the mode's list to starting the mode with the
 * tapped picture. OnEnable prepares title, marks, pack buttons and download subscriptions; Start
 * launches StartMode, which starts FillPictureListData, and a repeating scroll check asks that
 * routine for later pages. The controller's PictureNameList is the shared record of built cards:
 * the fill adds names, Cards and the tap handler read them, so it has to be cleared whenever the
 * cards go. The static currentDownload holds back further pack presses until a progress report,
 * failure or arrival clears it. An arrived pack removes the cards and runs StartMode again. The
 * coroutines look the controller up after their waits, since it may be gone by then.
 */
#include "game/flow/SelectPicturePopup.h"

#include <algorithm>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/AssetInfo.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/BundleImageHandler.h"
#include "game/flow/MainMenuUnderCanvas.h"
#include "game/flow/PreferenceKeys.h"
#include "game/flow/chooser/ChooserCards.h"
#include "game/flow/chooser/LoadSelectPictureImage.h"
#include "game/flow/chooser/ModifySize.h"
#include "game/menu/MainScreen.h"
#include "game/menu/PreferenceKeys.h"

using game::ChooserGridLook;
using game::ChooserGridLookFor;
using game::LeaveForMainMenu;
using game::MainMenuUnderCanvasActive;
using game::MyAssetBundleStatusName;
using game::ScreenPress;
using game::ScreenTypeForAspect;

namespace {

constexpr const char* kLabel = "SelectPicturePopup";
constexpr float kImageRestHeight = 75;

// The mode's picture list and saved-painting folder; false for a mode outside the table.
bool ModeTable(GameUIController& central, const std::string& mode, std::vector<ImageData>& list, std::string& folder) {
    // Both tap modes share one list and one folder. The list is copied out, so the caller can move
    // it on without touching the controller's own. For an unknown mode both outputs stay as they
    // were, and StartMode then builds no cards.
    if (mode == "TapToFill" || mode == "FillColors") {
        list = central.imageDataList;
        folder = GameUIController::playedImageDirectoryname;
    } else if (mode == "ColorsByNumbers") {
        list = central.colorByNumberImageDataList;
        folder = GameUIController::colorBynumberDirectoryname;
    } else if (mode == "WaterWow") {
        list = central.waterWowimageDataList;
        folder = GameUIController::waterWowDirectoryname;
    } else if (mode == "BlankSheet") {
        list = central.blanksheetImageDataList;
        folder = "BlankSheet";
    } else if (mode == "GlowMode") {
        list = central.glowImageDataList;
        folder = "GlowMode";
    } else {
        return false;
    }
    return true;
}

// Without a bundle manager the answer is false, so a pack counts as not loaded and its button can
// still be offered.
bool PackLoaded(int pack) {
    AssetBundleManager* bundles = AssetBundleManager::Instance.get();
    return bundles && bundles->isBundleContains("imagesbundle_" + std::to_string(pack));
}

// Takes a null object and answers null when the path leads nowhere. SetShown ignores null, so the
// two can be chained over parts that a button or card may lack.
engine::GameObject* Child(engine::GameObject* object, const std::string& path) {
    engine::Transform* found = object ? object->transform().Find(path) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// The pack number 1..4 of a picture pack's request ("imagesbundle_3"); 0 for any other request.
int PackOfRequest(const AssetInfo& info) {
    // The name must be the 13-character stem plus exactly one character: "imagesbundle_3" gives 3,
    // "imagesbundle_12" fails on its length and "imagesbundle_7" on the digit range. The result
    // minus one serves as an array index, so callers must turn 0 away first.
    const std::string stem = "imagesbundle_";
    if (info.Name.size() != stem.size() + 1 || info.Name.compare(0, stem.size(), stem) != 0)
        return 0;
    const char digit = info.Name.back();
    return digit >= '1' && digit <= '4' ? digit - '0' : 0;
}

// Whether the download queue still holds a request of pack `pack`.
bool PackRequestQueued(const std::string& pack) {
    // No downloader counts as nothing queued, so OnEnable may then drop a leftover pending pack.
    AssetBundleDownloader* downloader = AssetBundleDownloader::Instance.get();
    if (!downloader)
        return false;
    for (const auto& request : downloader->lstAssetPackDownloadQueue)
        if (request && request->Name == "imagesbundle_" + pack)
            return true;
    return false;
}

bool Seasonal() {
    return engine::PlayerPrefs::GetInt(game::prefs::kChristmasMode, 0) != 0;
}

}  // namespace

// An instance already set is left alone here. Start takes the slot without asking, so the chooser
// that started last is the one reached through Instance.
void SelectPicturePopup::Awake() {
    if (!Instance)
        Instance = this;
}

void SelectPicturePopup::OnEnable() {
    GameUIController* central = GameUIController::Instance.get();
    const std::string mode = central ? central->CurrentModeType : std::string();
    // ShowPackButtons offers pack 1 in the tap, numbers and water modes alike, so its button takes
    // its picture from the mode. In other modes art stays null and the picture is left as it is.
    if (engine::GameObject* pack1 = Child(DownloadButton[0].get(), "Image/bg")) {
        const char* art = mode == "ColorsByNumbers"                       ? game::chooser::kPackArtNumbers
                          : mode == "WaterWow"                            ? game::chooser::kPackArtWater
                          : (mode == "TapToFill" || mode == "FillColors") ? game::chooser::kPackArtTap
                                                                          : nullptr;
        if (art)
            if (auto* image = pack1->GetComponent<engine::Image>())
                image->SetArt(art);
    }
    for (int k = 1; k <= 4; ++k) {
        engine::GameObject* fresh = Child(DownloadButton[k - 1].get(), "Image/Img_Picture");
        if (engine::PlayerPrefs::GetInt(game::prefs::NewImageBundleKey(std::to_string(k)), 0) == 1)
            SetShown(fresh, false);
        // In WaterWow a second key decides for pack 1 and overrides the test above: with the
        // general key at 1 and the WaterWow key still 0, the mark is shown.
        if (k == 1 && mode == "WaterWow")
            SetShown(fresh, engine::PlayerPrefs::GetInt(game::prefs::kNewWaterWowImageBundle1, 0) == 0);
    }
    // The menu is only made transparent here, and OnDisable sets the alpha back to 1. The two must
    // stay paired, or the menu would remain invisible after the chooser is gone.
    if (MainScreen* menu = MainScreen::Instance.get())
        if (engine::CanvasGroup* group = menu->safeareaCanvasGroup.get())
            group->SetAlpha(0);
    IsAnimCalled = false;
    if (engine::Text* title = titletxt.get())
        if (auto* locale = title->GetComponent<LocaleText_uGUI>()) {
            locale->txtID = IsDrawingMode(mode) ? "txt_selectdrawing" : "txt_selectpicture";
            locale->SetEnabled(false);  // re-applied in the language in force
            locale->SetEnabled(true);
        }
    ShowPackButtons();
    // A pack left pending by an earlier chooser whose request is no longer queued would block every pack button.
    if (!currentDownload.empty() && !PackRequestQueued(currentDownload) &&
        !engine::GameObject::Find("ParentSectionPopUp")) {
        // The search for ParentSectionPopUp above matters because a pack is pending as soon as
        // that popup is asked for, when its request may not be in the queue yet.
        engine::Log::Warning(kLabel, "pack", currentDownload, "is no longer under way: its button answers again");
        currentDownload.clear();
    }
    // The handlers hold a Ref and check it at each call, so an event that arrives after the
    // chooser is gone does nothing.
    engine::Ref<SelectPicturePopup> self = this;
    progress_ = engine::Subscription(AssetBundleDownloader::AssetDownloadProgress,
                                     [self](const std::shared_ptr<AssetInfo>& info) {
                                         if (SelectPicturePopup* chooser = self.get())
                                             chooser->AssetDownloadProgress(info);
                                     });
    finished_ = engine::Subscription(AssetBundleDownloader::OnDownloadedAssetBundle,
                                     [self](const std::shared_ptr<AssetInfo>& info) {
                                         if (SelectPicturePopup* chooser = self.get())
                                             chooser->OnPackRequestFinished(info);
                                     });
    arrived_ =
        engine::Subscription(BundleImageHandler::OnDownloadImageBundle, [self](const std::shared_ptr<AssetInfo>& info) {
            if (SelectPicturePopup* chooser = self.get())
                chooser->AdjustUIOnBundleDownload(info);
        });
}

void SelectPicturePopup::Start() {
    Instance = this;
    ResolutionChange(0, 0);  // the template's fields are set by now
    StartCoroutine(StartMode());
}

void SelectPicturePopup::OnDisable() {
    // Replaces the subscriptions made in OnEnable with empty ones; the next OnEnable makes them
    // anew.
    progress_ = {};
    finished_ = {};
    arrived_ = {};
    resolution_ = {};
    if (MainScreen* menu = MainScreen::Instance.get())
        if (engine::CanvasGroup* group = menu->safeareaCanvasGroup.get())
            group->SetAlpha(1);
    SetShown(ArtGalleryButton.get(), false);
    RetireNewMarks();
}

void SelectPicturePopup::ResolutionChange(float /*width*/, float /*height*/) {
    // The size is read from the screen itself and the two arguments are ignored, which is why
    // Start can pass zeros.
    auto* grid = ScrollContent ? ScrollContent->GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (!grid)
        return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // A zero height falls back to the ratio 1.78 instead of dividing by zero. A 1080 by 1920
    // screen gives 0.5625, and the screen type found from that ratio decides columns, cell size,
    // spacing and bottom padding.
    const ChooserGridLook look = ChooserGridLookFor(ScreenTypeForAspect(h > 0 ? w / h : 1.78f));
    const float k = game::chooser::kCardScale;
    // Right-to-left languages read the grid from its right.
    ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    grid->SetStartCorner(direction && direction->IsArabicLanguage ? engine::GridLayoutGroup::Corner::UpperRight
                                                                  : engine::GridLayoutGroup::Corner::UpperLeft);
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(look.columns);
    grid->SetCellSize({look.cell.x * k, look.cell.y * k});
    grid->SetSpacing({look.spacing.x * k, look.spacing.y * k});
    // Kept unscaled, because SetBottomPadding multiplies by kCardScale itself and a scaled value
    // would get the factor twice. While the delete bar is active, 100 takes the place of the
    // shape's own padding.
    bottomPadding = look.bottomPadding;
    SetBottomPadding(DeleteContent && DeleteContent->activeSelf() ? 100 : bottomPadding);
}

void SelectPicturePopup::SetBottomPadding(float padding) {
    auto* grid = ScrollContent ? ScrollContent->GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (!grid)
        return;
    // Starts from the current padding so that the other three sides keep their values.
    engine::RectOffset offset = grid->padding();
    offset.bottom = padding * game::chooser::kCardScale;
    grid->SetPadding(offset);
}

// --- Pack buttons -------------------------------------------------------------------------------------------

void SelectPicturePopup::ShowPackButtons() {
    GameUIController* central = GameUIController::Instance.get();
    const std::string mode = central ? central->CurrentModeType : std::string();
    const bool tapModes = mode == "TapToFill" || mode == "FillColors";
    const bool packOneModes = mode == "ColorsByNumbers" || mode == "WaterWow";
    // Outside the season the tap modes offer each pack not yet loaded, ColorsByNumbers and
    // WaterWow only pack 1, and other modes none. With just pack 1 loaded, TapToFill shows buttons
    // 2, 3 and 4 and WaterWow shows none. In the seasonal tap modes buttons 2 to 4 are hidden here
    // and return at the end of FillPictureListData if their packs are still not loaded.
    for (int k = 1; k <= 4; ++k) {
        engine::GameObject* button = DownloadButton[k - 1].get();
        bool shown = false;
        if (tapModes)
            shown = !PackLoaded(k) && !Seasonal();
        else if (packOneModes && k == 1)
            shown = !PackLoaded(k);
        // The seasonal pictures come with pack 1: its button stays offered there.
        if (tapModes && Seasonal() && k == 1)
            shown = !PackLoaded(1);
        SetShown(button, shown);
        if (shown)
            SetShown(Child(button, "Image/pin/Download"), true);
    }
}

void SelectPicturePopup::AssetDownloadProgress(const std::shared_ptr<AssetInfo>& info) {
    if (!info || info->Category() != AssetCategory::NewModesImages || currentDownload.empty())
        return;
    // The button is found from the pending pack, not from the report's name: "3" becomes 3. The
    // range check protects the array index below.
    const int pack = currentDownload[0] - '0';
    if (pack < 1 || pack > 4)
        return;
    // With the pending pack cleared, later reports stop at the first check, so one press switches
    // the look once, and the pack buttons answer again from here on.
    currentDownload.clear();
    engine::GameObject* button = DownloadButton[pack - 1].get();
    engine::GameObject* download = Child(button, "Image/pin/Download");
    if (download && download->activeSelf()) {
        download->SetActive(false);
        SetShown(Child(button, "Image/pin/Loading"), true);
        SetShown(Child(button, "Image/pin/Text"), true);
    }
    // The figure is cut to a whole number, so 37.9 reads "37%".
    if (engine::GameObject* text = Child(button, "Image/pin/Text"); text && text->activeSelf())
        if (auto* label = text->GetComponent<engine::Text>())
            label->SetText(std::to_string(static_cast<int>(info->Progress)) + "%");
}

void SelectPicturePopup::OnPackRequestFinished(const std::shared_ptr<AssetInfo>& info) {
    if (!info)
        return;
    const int pack = PackOfRequest(*info);
    if (pack == 0)
        return;
    if (info->Status == MyAssetBundleStatus::Downloaded)
        return;  // arrivals come through the pack registry, once it has marked the pack's pictures
    // A failed request frees the buttons, also when it failed before its first progress report.
    engine::Log::Warning(kLabel, "picture pack", pack, "did not arrive:", MyAssetBundleStatusName(info->Status));
    // Another pack may be pending by now, since the first progress report already freed the
    // buttons. This failure must not clear that one.
    if (currentDownload == std::to_string(pack))
        currentDownload.clear();
    RestoreDownloadLook(pack);
}

// Undoes the switch to the loading look made in AssetDownloadProgress. The pack must be 1 to 4, as
// it is used as an array index after subtracting one.
void SelectPicturePopup::RestoreDownloadLook(int pack) {
    engine::GameObject* button = DownloadButton[pack - 1].get();
    SetShown(Child(button, "Image/pin/Download"), true);
    SetShown(Child(button, "Image/pin/Loading"), false);
    SetShown(Child(button, "Image/pin/Text"), false);
}

void SelectPicturePopup::AdjustUIOnBundleDownload(const std::shared_ptr<AssetInfo>& info) {
    if (!info || info->Category() != AssetCategory::NewModesImages || info->Status != MyAssetBundleStatus::Downloaded)
        return;
    for (int k = 1; k <= 4; ++k)
        if (!info->Name.empty() && info->Name.back() == '0' + k)
            SetShown(DownloadButton[k - 1].get(), false);
    // Every card and the plus card go (the plus symbol is made anew with the new plus card).
    if (ScrollContent) {
        // The children are collected first and removed afterwards, so the index loop does not walk
        // a list that changes under it. Both templates and the pack buttons are kept.
        std::vector<engine::GameObject*> doomed;
        engine::Transform& grid = ScrollContent->transform();
        for (int i = 0; i < grid.childCount(); ++i) {
            engine::GameObject& child = grid.GetChild(i)->gameObject();
            if (&child == Template.get() || &child == Template_other.get() ||
                child.name().find("DownloadBundleIcon") != std::string::npos)
                continue;
            doomed.push_back(&child);
        }
        for (engine::GameObject* child : doomed) {
            child->SetName("");  // a rebuilt card of the same name is found, not the outgoing one
            child->SetActive(false);
            engine::Destroy(child);
        }
    }
    // Paging and the tilt cycle begin again at the first card. With the built names cleared as
    // well, Cards finds nothing during the wait before the new fill.
    ResetValues();
    if (GameUIController* central = GameUIController::Instance.get())
        central->PictureNameList.clear();
    StartCoroutine(StartMode());
    currentDownload.clear();
}

// --- Opening and paging -------------------------------------------------------------------------------------

engine::Routine SelectPicturePopup::StartMode() {
    co_await engine::NextFrame{};
    GameUIController* central = GameUIController::Instance.get();
    if (!central) {
        engine::Log::Error(kLabel, "no central controller: the chooser stays empty");
        co_return;
    }
    if (ArtGalleryButton)
        ArtGalleryButton->SetActive(central->CheckIfAnyimageCompleted());
    std::vector<ImageData> list;
    const std::string mode = central->CurrentModeType;
    if (!ModeTable(*central, mode, list, DirName)) {
        engine::Log::Warning(kLabel, "no pictures for the mode", mode);
        co_return;
    }
    StartCoroutine(FillPictureListData(std::move(list), true, IsDrawingMode(mode)));
    // observing_ keeps a rebuild from starting a second repeating check beside the first. The
    // check runs after 0.1 s and then every 0.3 s, and CancelInvoke has to use the same name to
    // end it.
    if (!observing_ && !paging.dostopObserverscroll) {
        observing_ = true;
        InvokeRepeating("ObserveScreenOnScroll", 0.1f, 0.3f, [this] { ObserveScreenOnScroll(); });
    }
}

engine::Routine SelectPicturePopup::FillPictureListData(std::vector<ImageData> list, bool hasList, bool drawingMode,
                                                        bool allRemaining) {
    GameUIController* central = GameUIController::Instance.get();
    std::vector<ImageData> kept;
    // The new records are prepared before the half-second wait but stored after it, together with
    // the mode flag and the clearing of the names, so all three change in one step. Later passes
    // bring no list and reuse what was stored; their drawingMode argument has no effect.
    if (hasList)
        kept = game::chooser::CardRecords(list, Seasonal(), drawingMode);
    co_await engine::WaitForSeconds(0.5f);
    central = GameUIController::Instance.get();
    if (!central)
        co_return;
    if (hasList) {
        _MainDataList = std::move(kept);
        _MainisOtherMode = drawingMode;
        central->PictureNameList.clear();
    }
    // A copy, because the routine pauses after each card and another first pass could replace
    // _MainDataList meanwhile. The page's indexes would then point into a different list.
    const std::vector<ImageData> records = _MainDataList;
    const bool drawing = _MainisOtherMode;
    // Each page passes through here, so the search for "PlusObj" keeps the plus card single. The
    // delete button shows only when there are drawings to delete.
    if (drawing) {
        if (ScrollContent && !ScrollContent->transform().Find("PlusObj"))
            SpawnPlusObj();
        SetShown(DeleteButton.get(), !records.empty());
    }
    // The page is a half-open range of indexes into records. Keyboard mode asks for everything
    // left at once, because ObserveScreenOnScroll requests no pages there.
    const game::chooser::Paging::Page page =
        paging.NextPage(static_cast<int>(records.size()), ScreenPress::KeyboardMode() || allRemaining);
    if (paging.dostopObserverscroll && observing_) {
        CancelInvoke("ObserveScreenOnScroll");
        observing_ = false;
    }
    for (int i = page.first; i < page.last; ++i) {
        central = GameUIController::Instance.get();
        if (!central)
            co_return;
        auto& names = central->PictureNameList;
        // A picture listed twice gets one card. Cards are found again by name, so two of the same
        // name could not be told apart.
        if (std::find(names.begin(), names.end(), records[i].ImageName) == names.end()) {
            names.push_back(records[i].ImageName);
            SetContent(i, records, drawing);
        }
        // The pause spreads the building over time: at 0.02 s a page of 12 new cards takes at
        // least 0.24 s.
        co_await engine::WaitForSeconds(_delay1);
    }
    // The pack buttons follow the cards built so far.
    for (const auto& pack : DownloadButton)
        if (engine::GameObject* button = pack.get())
            button->transform().SetAsLastSibling();
    // The seasonal grid ends with pack 1's button (the seasonal pictures come with it); the other packs are offered
    // while not loaded.
    if (Seasonal()) {
        // The loop above left the buttons in the order 1, 2, 3, 4; moving pack 1 once more makes
        // it 2, 3, 4, 1.
        if (engine::GameObject* pack1 = DownloadButton[0].get()) {
            pack1->SetActive(!PackLoaded(1));
            pack1->transform().SetAsLastSibling();
        }
        for (int k = 2; k <= 4; ++k)
            SetShown(DownloadButton[k - 1].get(), !PackLoaded(k));
    }
    // Comes last so that the navigator's stops are rebuilt with the new cards and the pack buttons
    // in their final places.
    if (ScreenPress::KeyboardMode())
        AddSelectableInListForNavigation();
}

void SelectPicturePopup::SetContent(int index, const std::vector<ImageData>& list, bool drawingMode) {
    if (!ScrollContent || index < 0 || index >= static_cast<int>(list.size()))
        return;
    GameUIController* central = GameUIController::Instance.get();
    const std::string mode = central ? central->CurrentModeType : std::string();
    engine::GameObject& card = game::chooser::BuildCard(*ScrollContent, *this, drawingMode);
    // The image name becomes the card's name, by which Cards finds it and OnPictureButtonClick
    // works out the picture's index. Renaming a card elsewhere would break both.
    card.SetName(list[index].ImageName);
    const game::chooser::Tilt tilt = game::chooser::NextTilt(j);
    // With keepTemplate set, the card keeps the template's angle and face position. Otherwise it
    // is turned about the z axis and its face is moved: an imageAt.y of 80 gives 80 - 75 = 5.
    if (!tilt.keepTemplate) {
        card.transform().SetLocalEulerAngles({0, 0, tilt.degrees});
        if (engine::GameObject* image = Child(&card, "Image"))
            if (auto* rect = image->rectTransform())
                // The template's card face rests at height 75: the cycle moves it sideways from there.
                rect->SetAnchoredPosition3D({tilt.imageAt.x, tilt.imageAt.y - kImageRestHeight, 0});
    }
    card.transform().SetLocalScale({1, 1, 1});
    if (auto* loader = card.GetComponent<LoadSelectPictureImage>()) {
        loader->DirName = DirName;
        loader->Mode = mode;
    }
    // The key is empty for the drawing modes, so their cards show no alert. In the other modes a
    // new picture is marked only while the key is 0; RetireNewMarks sets it to 1.
    const std::string_view alertKey = mode == "ColorsByNumbers" ? game::prefs::kColorsByNumbersAlertICon
                                      : mode == "WaterWow"      ? game::prefs::kWaterWowAlertICon
                                      : (mode == "TapToFill" || mode == "FillColors") ? game::prefs::kTapToFillAlertICon
                                                                                      : std::string_view();
    if (!alertKey.empty() && engine::PlayerPrefs::GetInt(alertKey, 0) == 0 &&
        game::chooser::IsNewPicture(mode, list[index].ImageName))
        SetShown(Child(&card, "Image/Alert"), true);
    card.SetActive(true);
    TickIfSelectingAll(card);
}

void SelectPicturePopup::SpawnPlusObj() {
    if (!ScrollContent)
        return;
    engine::GameObject& plus = game::chooser::BuildCard(*ScrollContent, *this, true);
    plus.SetName("PlusObj");
    // The plus card is no drawing, so its tick is removed. It is also never entered in
    // PictureNameList, which keeps it out of Cards.
    if (engine::GameObject* tick = Child(&plus, "Image/btn-green"))
        engine::Destroy(tick);
    GameUIController* central = GameUIController::Instance.get();
    const bool glow = central && central->CurrentModeType == "GlowMode";
    // The plus symbol is the chooser's own: each plus card gets a copy of it, so a rebuild never loses it.
    game::chooser::AddPlusSymbol(plus, glow);
    if (glow)
        if (auto* picture = Child(&plus, "Image/Img_Picture"))
            if (auto* raw = picture->GetComponent<engine::RawImage>())
                raw->SetColor({0, 0, 0, 1});
    DirName = glow ? "GlowMode" : "BlankSheet";
    const std::string_view hintKey =
        glow ? game::prefs::kSelectPictureGlowModeHelp : game::prefs::kSelectPictureBlankSheetModeHelp;
    if (engine::PlayerPrefs::GetInt(hintKey, 0) == 0)
        engine::PlayerPrefs::SetInt(hintKey, 1);
    SetShown(Child(&plus, "Image/Loading"), false);
    plus.SetActive(true);
}

void SelectPicturePopup::ObserveScreenOnScroll() {
    if (!ScrollContent || !ScrollContent->rectTransform())
        return;
    // The position is recorded in keyboard mode too, although no page is requested there.
    CurrentScrollValue = ScrollContent->rectTransform()->anchoredPosition().y;
    if (ScreenPress::KeyboardMode())
        return;
    if (paging.ScrollAsksForPage(CurrentScrollValue))
        StartCoroutine(FillPictureListData({}, false, _MainisOtherMode));
}

void SelectPicturePopup::ResetValues() {
    j = 0;
    paging.currentstartcount = 0;
    paging.totalcount = 0;
    ClearSelectableList();
}

std::vector<engine::GameObject*> SelectPicturePopup::Cards() const {
    std::vector<engine::GameObject*> cards;
    GameUIController* central = GameUIController::Instance.get();
    if (!ScrollContent || !central)
        return cards;
    // Follows the order in which the cards were built and leaves out a name whose card is not in
    // the grid.
    for (const std::string& name : central->PictureNameList)
        if (engine::Transform* found = ScrollContent->transform().Find(name))
            cards.push_back(&found->gameObject());
    return cards;
}

// --- Presses ------------------------------------------------------------------------------------------------

void SelectPicturePopup::OnPictureButtonClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen() || !button || selectionStarted_ || IsCloseCalled)
        return;
    ScreenPress::Click();
    GameUIController* central = GameUIController::Instance.get();
    engine::Transform* cardTransform = button->transform().parent();
    if (!central || !cardTransform)
        return;
    // With the delete bar shown a tap ticks the card instead of starting the mode. The button's
    // animator is switched off here and comes back on below at the next ordinary tap.
    if (DeleteBarShown()) {
        if (auto* animator = button->GetComponent<engine::Animator>())
            animator->SetEnabled(false);
        ToggleTick(cardTransform->gameObject());
        return;
    }
    if (auto* animator = button->GetComponent<engine::Animator>())
        animator->SetEnabled(true);
    if (button->activeInHierarchy())
        if (auto* animator = button->GetComponent<engine::Animator>())
            animator->SetTrigger("Pressed");
    const std::string& cardName = cardTransform->gameObject().name();
    // Stored before OnPictureButton runs, so the controller already holds the chosen picture when
    // the mode is started.
    central->SelectedPictureId =
        game::chooser::PictureIndexOf(cardName, central->PictureNameList, IsDrawingMode(central->CurrentModeType));
    // One selection per chooser: a second tap before the menu closes the gate would start the mode twice.
    selectionStarted_ = true;
    StartCoroutine(OnPictureButton());
}

engine::Routine SelectPicturePopup::OnPictureButton() {
    co_await engine::WaitForSeconds(0.2f);
    if (MainScreen* menu = MainScreen::Instance.get())
        menu->SelectGameMode(ModeType);
    else
        engine::Log::Warning(kLabel, "no main menu to start the mode", ModeType);
    if (GameUIController* central = GameUIController::Instance.get())
        central->IsFromSelectPictureScreen = true;
    co_await engine::WaitForSeconds(0.7f);
    // Has to be set before Back: OnBackButton then answers true and the chooser is closed, instead
    // of taking the branch that calls LeaveForMainMenu. Both waits together put this at least 0.9
    // s after the tap.
    IsCloseCalled = true;
    ScreenPress::Back();
}

void SelectPicturePopup::OnDownloadButtonClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen() || !button || !currentDownload.empty())
        return;
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Click();
    ScreenPress::Bounce(button);
    // Offline the press ends with currentDownload still empty, so the button can be pressed again
    // later.
    if (!ScreenPress::Online()) {
        ScreenPress::Open("NoInternetConnectionErrorPopup");
        return;
    }
    engine::Transform* pack = button->transform().parent();
    const std::string number = pack ? game::chooser::PackNumberOf(pack->gameObject().name()) : std::string();
    // Exactly one digit from 1 to 4 passes, which also keeps the enum arithmetic below within the
    // four packs.
    if (number.size() != 1 || number[0] < '1' || number[0] > '4') {
        engine::Log::Error(kLabel,
                           "a pack button without a pack number 1 to 4:", pack ? pack->gameObject().name() : "");
        return;
    }
    currentDownload = number;
    GameUIController* central = GameUIController::Instance.get();
    if (!central)
        return;
    // Records which pack was asked for: "3" gives DownloadImageBundle_1 plus 2. This relies on the
    // four pack values following one another in the enum.
    central->NextOpen_ParentShareScreen = static_cast<GameUIController::NEXTOPEN_PARENTSHARESCREEN>(
        static_cast<int>(GameUIController::NEXTOPEN_PARENTSHARESCREEN::DownloadImageBundle_1) + (number[0] - '1'));
    // If the popup does not open, no request follows that could end the pending state, so it is
    // cleared here. Otherwise the pack buttons would ignore presses until a later OnEnable.
    if (!ScreenPress::Open("ParentSectionPopUp")) {
        engine::Log::Error(kLabel, "the grown-ups gate did not open: the pack", number, "is not pending");
        currentDownload.clear();
    }
}

void SelectPicturePopup::OnCloseButtonPressed(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    // The gate stays shut for 0.5 s, longer than the 0.4 s delay before ClosePopup, so a second
    // press cannot line up another close. Without an active main menu there is no delay and
    // OnBackButton leaves at once.
    ScreenPress::CloseGate(0.5f);
    MainScreen* menu = MainScreen::Instance.get();
    if (menu && menu->gameObject().activeInHierarchy())
        Invoke("ClosePopup", 0.4f, [this] { ClosePopup(); });
    else
        OnBackButton();
}

void SelectPicturePopup::ClosePopup() {
    ScreenPress::Back();
    // If the first step back uncovers a screen other than the menu or the chooser, two more steps
    // follow. An empty name ends it here.
    const std::string top = ScreenPress::Top();
    if (!top.empty() && top != "MainScreen" && top != "SelectPicturePopup") {
        ScreenPress::Back();
        ScreenPress::Back();
    }
}

bool SelectPicturePopup::OnBackButton() {
    if (IsCloseCalled || MainMenuUnderCanvasActive())
        return true;
    LeaveForMainMenu();
    // A further back press now answers true at the top instead of starting the departure a second
    // time.
    IsCloseCalled = true;
    return false;
}

void SelectPicturePopup::RetireNewMarks() {
    GameUIController* central = GameUIController::Instance.get();
    if (!central)
        return;
    const std::string& mode = central->CurrentModeType;
    const engine::GameObject* pack1 = DownloadButton[0].get();
    // Reads the button's own flag, because this runs from OnDisable, when the screen around it may
    // already be inactive. In ColorsByNumbers and the tap modes the marks last as long as pack 1
    // is still offered; WaterWow retires them at the first hiding regardless.
    const bool pack1Offered = pack1 && pack1->activeSelf();
    if (mode == "ColorsByNumbers" && !pack1Offered)
        engine::PlayerPrefs::SetInt(game::prefs::kColorsByNumbersAlertICon, 1);
    else if (mode == "WaterWow")
        engine::PlayerPrefs::SetInt(game::prefs::kWaterWowAlertICon, 1);
    else if ((mode == "TapToFill" || mode == "FillColors") && !pack1Offered)
        engine::PlayerPrefs::SetInt(game::prefs::kTapToFillAlertICon, 1);
}
