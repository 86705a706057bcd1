/*
 * Builds a horizontal list of picture cards one by one in a routine, scrolls it once the cards
 * stand, and opens or closes screens from presses. Start runs Build, which gives each card's
 * loader its folder and name through CreateCard; CardPosition reads cards already placed, so they
 * must be made in index order. During the opening scroll a flag on GameUIController holds some
 * loaders back until ScrollEnded restarts them and clears it. In keyboard mode the finished list
 * is also wired into a focus grid, and OnScrollValueChange keeps the close button pointing at a
 * card near the scroll position.
 */
#include "game/flow/gallery/MyArtGalleryPopup.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIPlacement.h"
#include "game/canvas/GamePlayUI.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/screens/StackManager.h"
#include "game/core/scroll/SelectScrollObject.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/ArtGalleryDisplayImgae.h"
#include "game/flow/gallery/ArtGalleryDirName.h"
#include "game/flow/gallery/LoadImage.h"

using game::ScreenPress;

namespace {
constexpr const char* kLabel = "MyArtGalleryPopup";
constexpr const char* kClosingCard = "ComingSoon";

// `name` may be a path such as "Bg/CompletedImage". A null parent gives null, so lookups can be
// chained without a check between them.
engine::GameObject* ChildNamed(engine::GameObject* parent, const std::string& name) {
    if (!parent)
        return nullptr;
    engine::Transform* t = parent->transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

// Answers 0 for a missing object or one without a rect, so a position derived from an absent card
// counts from 0.
float AnchoredX(engine::GameObject* object) {
    return object && object->rectTransform() ? object->rectTransform()->anchoredPosition().x : 0;
}
}  // namespace

void MyArtGalleryPopup::OnEnable() {
    if (StackManager* stack = StackManager::Instance.get())
        stack->MainScreenButtonsAnimtionOnDisable();
}

// Puts the surroundings back: the other screen's alpha, the lion canvas if the drawing screen is
// active, the earlier music and the main screen's button animation. LastClip is filled by Build;
// while it is null the music is left as it is.
void MyArtGalleryPopup::OnDisable() {
    StackManager* stack = StackManager::Instance.get();
    if (stack)
        stack->SetAlphaOfTheOtherScreen(1);
    if (GamePlayUI* gameplay = GamePlayUI::Instance.get(); gameplay && gameplay->gameObject().activeInHierarchy())
        if (engine::GameObject* lion = gameplay->LionCanvas.get())
            lion->SetActive(true);
    if (BackgroundMusicController* music = BackgroundMusicController::Instance.get(); music && LastClip)
        music->PlayBackgroundMusic(LastClip);
    if (stack)
        stack->MainScreenButtonsAnimtionOnEnable();
}

void MyArtGalleryPopup::Start() {
    StartCoroutine(Build());
}

// Each group of three spans 700 units: one card at y 0, then two sharing an x 350 further right at
// y 80 and y -140. Cards 1, 2 and 3 get x = 30, 380 and 30 + 350 = 380. Card 4 is card 1 + 700 =
// 730, card 5 is card 3 + 700 = 1080, and card 6 is card 4 + 350 = 1080.
engine::Vector2 MyArtGalleryPopup::CardPosition(int i) const {
    engine::GameObject* content = ParentObj.get();
    switch (i % 3) {
        case 1:
            return {i == 1 ? 30.0f : AnchoredX(ChildNamed(content, std::to_string(i - 3))) + 700, 0};
        case 2:
            return {i == 2 ? 380.0f : AnchoredX(ChildNamed(content, std::to_string(i - 2))) + 700, 80};
        default:
            return {AnchoredX(ChildNamed(content, std::to_string(i - 2))) + 350, -140};
    }
}

// Answers null without a content object or a builder, and Build carries on regardless. The card is
// named after its index because CardPosition finds earlier cards by that name; renaming cards
// would break the placement of later ones.
engine::GameObject* MyArtGalleryPopup::CreateCard(int i, const std::string& name, int total) {
    engine::GameObject* content = ParentObj.get();
    if (!content || !MakeCard)
        return nullptr;
    engine::GameObject* card = &MakeCard(*content);
    card->SetName(std::to_string(i));
    card->rectTransform()->SetAnchoredPosition(CardPosition(i));
    if (engine::GameObject* mesh = ChildNamed(card, "MeshObj"))
        if (auto* loader = mesh->GetComponent<LoadImage>()) {
            // Filled before the loader's object is switched on: the loader makes its file path
            // from folder and name, and compares its own index with TotalLength to decide whether
            // it may start during the opening scroll.
            loader->DirName = DirName;
            loader->ImageName = name;
            loader->TotalLength = total;
            // Of the saved pictures only the last three start with their loaders on; every colour page does.
            mesh->SetActive(pictures_ < i + 3);
        }
    // The folder is also kept on the card, since the popup's DirName moves on to the colour pages
    // while the list is built. OpenPicture reads it from here.
    if (engine::GameObject* bg = ChildNamed(card, "Bg"))
        if (auto* tag = bg->GetComponent<ArtGalleryDirName>())
            tag->DirName = DirName;
    card->transform().SetLocalScale(engine::Vector3::one());
    card->SetActive(true);
    return card;
}

// `i` is one past the last picture, so the card takes the next slot of the same pattern. It
// carries a fixed name instead of an index, by which the keyboard list leaves it out.
engine::GameObject* MyArtGalleryPopup::AddClosingCard(int i) {
    engine::GameObject* content = ParentObj.get();
    if (!content || !MakeClosingCard)
        return nullptr;
    engine::GameObject* card = &MakeClosingCard(*content);
    card->SetName(kClosingCard);
    card->rectTransform()->SetAnchoredPosition(CardPosition(i));
    card->transform().SetLocalScale(engine::Vector3::one());
    card->SetActive(true);
    // The content ends 400 units past the closing card's x. With three pictures the closing card
    // is number 4 at x = 730, which makes the width 1130.
    content->rectTransform()->SetSizeDelta({card->rectTransform()->anchoredPosition().x + 400, 0});
    return card;
}

// The waits between cards spread the creation of a long list over time. Both ways out set built_,
// also when there is no controller or no picture at all.
engine::Routine MyArtGalleryPopup::Build() {
    if (InputController* gate = InputController::Existing())
        gate->EnableInput();
    // The current clip is noted before the menu music is started; read afterwards, it could
    // already be the menu's clip and OnDisable would have nothing to return to.
    if (BackgroundMusicController* music = BackgroundMusicController::Instance.get()) {
        if (engine::AudioSource* source = music->BackgroundSource.get())
            LastClip = source->clip();
        music->MainMenuBackgroundMusic();
    }
    DirName = GameUIController::CompletedImageDirectoryname;
    co_await engine::WaitForSeconds(0.1f);

    GameUIController* central = GameUIController::Instance.get();
    if (!central) {
        engine::Log::Error(kLabel, "no central controller: the gallery stays empty");
        built_ = true;
        co_return;
    }
    // Raised before the first card exists, because loaders consult it as soon as they come into
    // view. With four or more cards, those whose index rule fails then do not schedule a read.
    central->IsArtGalleryScrolled = true;
    // A copy, so the names and their count stay fixed while the loop is suspended between cards.
    const std::vector<std::string> names = central->completedImageData;
    std::vector<std::string> pages;
    for (const ImageData& page : central->colorPagesImageDataList)
        if (page.isfullcompleted)
            pages.push_back(page.ImageName);
    const int n = static_cast<int>(names.size()), m = static_cast<int>(pages.size());
    // CreateCard compares card indices with this count, so it must be set before the first call.
    // With 10 saved pictures, cards 8, 9 and 10 start with loaders on.
    pictures_ = n;

    for (int i = 1; i <= n; ++i) {
        ImageName = names[i - 1];
        CreateCard(i, ImageName, n + m);
        co_await engine::WaitForSeconds(kCardPause);
        // Without colour pages the closing card follows the last saved picture here; otherwise it
        // is added after the pages. With neither, none is made.
        if (i == n && m == 0) {
            AddClosingCard(n + 1);
            co_await engine::WaitForSeconds(kCardPause);
        }
    }
    // Changed only after the last saved picture, as CreateCard copies the current folder into each
    // card. Indices run on: with n = 5 and m = 2, card 6 takes pages[0] and card 7 takes pages[1].
    DirName = GameUIController::colorPagesDirectoryName;
    for (int i = n + 1; i <= n + m; ++i) {
        ImageName = pages[i - n - 1];
        CreateCard(i, ImageName, n + m);
        co_await engine::WaitForSeconds(kCardPause);
    }
    if (m >= 1) {
        AddClosingCard(n + m + 1);
        co_await engine::WaitForSeconds(kCardPause);
    }

    // The end position grows with the number of pictures: 10 of them scroll the content to x =
    // -2880. The tween outlives this routine, so its callback holds a Ref and does nothing once
    // the popup is gone.
    if (n + m > 0)
        if (engine::GameObject* content = ParentObj.get()) {
            engine::Ref<MyArtGalleryPopup> self = this;
            engine::tween::AnchorPosX(*content->rectTransform(), kScrollPerCard * (n + m), kScrollSeconds)
                .OnComplete([self] {
                    if (MyArtGalleryPopup* gallery = self.get())
                        gallery->ScrollEnded();
                });
        }
    // Done after the last card is in place, because the focus grid is read from the content's
    // children and their order.
    if (KeyboardNavigationController::isKeyBoardNavigation)
        AddSelectableInListForNavigation();
    built_ = true;
}

void MyArtGalleryPopup::ScrollEnded() {
    // Toggling each remaining loader makes the visible ones load now.
    if (engine::GameObject* content = ParentObj.get())
        for (int k = 0; k < content->transform().childCount(); ++k)
            if (engine::GameObject* mesh = ChildNamed(&content->transform().GetChild(k)->gameObject(), "MeshObj")) {
                // Switching off first makes a loader that is already on go through OnDisable,
                // which resets its running read and lets it start again. Loaders created switched
                // off are turned on here too. Loaded cards no longer have this child and are
                // passed over.
                mesh->SetActive(false);
                mesh->SetActive(true);
            }
    if (GameUIController* central = GameUIController::Instance.get())
        central->IsArtGalleryScrolled = false;
}

// The pressed button's parent is taken as the card. It travels as a Ref because OpenPicture waits
// before using it, and the card may be destroyed in that time; a button without a parent gives an
// empty Ref, which OpenPicture ignores.
void MyArtGalleryPopup::OnPhotoButtonPressed(engine::GameObject* button) {
    if (!ScreenPress::GateOpen() || !button)
        return;
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    ScreenPress::CloseGate(1.5f);
    engine::Ref<engine::GameObject> card =
        button->transform().parent() ? &button->transform().parent()->gameObject() : nullptr;
    StartCoroutine(OpenPicture(card));
}

engine::Routine MyArtGalleryPopup::OpenPicture(engine::Ref<engine::GameObject> card) {
    co_await engine::WaitForSeconds(0.2f);
    engine::GameObject* pressed = card.get();
    // A card whose thumbnail has not loaded still has its loader.
    if (!pressed || ChildNamed(pressed, "MeshObj"))
        co_return;
    engine::GameObject* bg = ChildNamed(pressed, "Bg");
    auto* tag = bg ? bg->GetComponent<ArtGalleryDirName>() : nullptr;
    engine::GameObject* shown = ChildNamed(pressed, "Bg/CompletedImage");
    auto* image = shown ? shown->GetComponent<engine::RawImage>() : nullptr;
    if (!tag || !image || !image->texture())
        co_return;
    engine::GameObject* view = ScreenPress::Open("ArtGalleryDisplayImgae");
    auto* display = view ? view->GetComponent<ArtGalleryDisplayImgae>() : nullptr;
    if (!display) {
        engine::Log::Error(kLabel, "the picture view cannot be opened");
        co_return;
    }
    // The loader names each texture after its picture, so the texture's name serves as the file
    // name in the card's folder.
    display->Show(tag->DirName, image->texture()->name(), image->texture());
}

void MyArtGalleryPopup::OnCloseButtonPressed(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    ScreenPress::CloseGate(0.5f);
    // Going back is put off by 0.2 s after the bounce starts. Invoke is tied to a name, and the
    // callback touches no member of the popup.
    Invoke("CloseGallery", 0.2f, [] { ScreenPress::Back(); });
}

// --- keyboard -------------------------------------------------------------------------------------------------

void MyArtGalleryPopup::ClearSelectableList() {
    temp_ExplicitKeyboardNavigation.clear();
    if (auto* navigator = GetComponent<ExplicitKeyboardNavigation>()) {
        navigator->lstOfExplicitSelectables.clear();
        navigator->lstOfDefaultSelectables.clear();
    }
}

// Rebuilds the grid from scratch, so it can be called again after cards have changed. Entries are
// collected in child order, then each gets its neighbours from its place in the list, and the
// close button is joined last.
void MyArtGalleryPopup::AddSelectableInListForNavigation() {
    auto* navigator = GetComponent<ExplicitKeyboardNavigation>();
    engine::GameObject* content = ParentObj.get();
    if (!navigator || !content)
        return;
    ClearSelectableList();
    engine::ScrollRect* scroll = content->transform().parent()
                                     ? content->transform().parent()->gameObject().GetComponent<engine::ScrollRect>()
                                     : nullptr;
    const int c = content->transform().childCount();
    // Two columns for every three cards, with three children not counted as cards: 9 children give
    // (9 - 3) / 1.5 = 4 columns.
    const float columns = std::fabs((c - 3) / 1.5f);
    int column = 0;
    for (int k = 0; k < c; ++k) {
        engine::GameObject& child = content->transform().GetChild(k)->gameObject();
        if (!child.activeSelf() || child.name() == kClosingCard || child.transform().childCount() == 0)
            continue;
        // With cards starting at child 2, k = 2 opens column 1 and k = 3 opens column 2; k = 4
        // gives (4 - 2) % 3 == 2 and stays in column 2 as the lower card; k = 5 opens column 3.
        // The remainder is negative for k = 0 and 1, so it never equals 2 there.
        if ((k - 2) % 3 != 2)
            ++column;
        engine::GameObject& first = child.transform().GetChild(0)->gameObject();
        auto* selectable = first.GetComponent<engine::Selectable>();
        if (!selectable)
            continue;
        auto& follow = first.GetOrAddComponent<SelectScrollObject>();
        follow.itemScrollbar = scroll;
        follow.ScrollContent = content->rectTransform();
        follow.Row_ID = static_cast<float>(column);
        follow.TotalNoOFRow = columns;
        follow.isHorizontalScroll = true;
        Explicit_Selectable entry{selectable, &first};
        navigator->lstOfExplicitSelectables.push_back(entry);
        if (column == 1)
            navigator->lstOfDefaultSelectables.push_back(entry);
    }
    auto& list = navigator->lstOfExplicitSelectables;
    const int count = static_cast<int>(list.size());
    // Positions outside the list give an empty Ref. `count` is fixed before the close button is
    // appended, so the button is never taken for a card.
    auto at = [&](int p) { return p >= 0 && p < count ? list[p].selectableObject : engine::Ref<engine::Selectable>{}; };
    auto* closeSelectable = btnClose ? btnClose->GetComponent<engine::Selectable>() : nullptr;
    for (int p = 0; p < count; ++p) {
        engine::Ref<engine::Selectable> self = list[p].selectableObject;
        const bool last = p == count - 1, nextLast = p + 1 == count - 1;
        engine::Navigation nav;
        // The arguments run up, down, left, right. Place 0 of a group is the single card, 1 the
        // upper and 2 the lower one: p = 1 goes down to 2, left to 0 and right to 3, while p = 2
        // goes up to 1 and right to 3. Where no card follows, the entry points at itself and focus
        // stays put.
        switch (p % 3) {
            case 0:
                nav = engine::Navigation::Explicit(closeSelectable, self, p == 0 ? self : at(p - 1),
                                                   last ? self : at(p + 1));
                break;
            case 1:
                nav = engine::Navigation::Explicit(closeSelectable, last ? self : at(p + 1), at(p - 1),
                                                   last || nextLast ? self : at(p + 2));
                break;
            default:
                nav = engine::Navigation::Explicit(at(p - 1), self, last || nextLast ? self : at(p - 2),
                                                   last ? self : at(p + 1));
                break;
        }
        if (engine::Selectable* s = self.get())
            s->SetNavigation(nav);
    }
    // Joined after the cards are wired, since an extra entry earlier would shift the p % 3
    // pattern. With no cards its Down leads back to itself.
    if (closeSelectable) {
        closeSelectable->SetNavigation(engine::Navigation::Explicit(closeSelectable, at(0) ? at(0) : closeSelectable,
                                                                    closeSelectable, closeSelectable));
        list.push_back({closeSelectable, btnClose});
    }
    temp_ExplicitKeyboardNavigation = list;
    navigator->SelectFirstSelectable();
    navigator->IsListLoaded = true;
}

// Turns the scroll offset into a column, columns being 350 apart, and makes the close button's
// Down lead to the first entry of that column. At content x = -750 the result is 1050 / 350 = 3,
// so Row_ID 4 is sought. Without a match the earlier target stays.
void MyArtGalleryPopup::OnScrollValueChange() {
    auto* navigator = GetComponent<ExplicitKeyboardNavigation>();
    engine::GameObject* content = ParentObj.get();
    if (!navigator || !content || navigator->lstOfExplicitSelectables.empty())
        return;
    const float r = std::nearbyint(std::fabs((AnchoredX(content) - 300) / 350));
    for (const Explicit_Selectable& entry : navigator->lstOfExplicitSelectables) {
        engine::Selectable* s = entry.selectableObject.get();
        auto* follow = s ? s->GetComponent<SelectScrollObject>() : nullptr;
        // Comparing floats for equality works here because both sides are small whole numbers. The
        // close button's own entry is skipped if it has no SelectScrollObject.
        if (!follow || follow->Row_ID != r + 1)
            continue;
        if (engine::Selectable* close = btnClose ? btnClose->GetComponent<engine::Selectable>() : nullptr) {
            engine::Navigation nav = close->navigation();
            nav.selectOnDown = s;
            close->SetNavigation(nav);
        }
        return;
    }
}
