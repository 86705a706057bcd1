// The screen template "Prefabs/UIScreens/AddEditUser": the profile list's card with its title and close cross, the
// scrolling rows of the children (newest on top), the blocker over them, the add and share buttons and the
// first-time hint beside the add button.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/profiles/screens/AddEditUserPopUp.h"
#include "game/core/scroll/ChangeScrollSpeed.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

constexpr engine::Vector2 kCard{780, 560};
constexpr float kListHeight = 330;

// The scroll view of the rows. The content ends with room below the last row, so that every row the scroll rule
// brings near the top can stay there.
engine::GameObject& AddRows(engine::GameObject& card) {
    engine::GameObject& view = engine::AddUIObject(card, "Scroll View", Placement::Centre({700, kListHeight}, {0, 15}));
    Art(view, art::kTile, art::kTileBorder, true).SetColor({0.88f, 0.94f, 1, 1});
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    view.AddComponent<ChangeScrollSpeed>();

    engine::GameObject& rows = engine::AddUIObject(view, "OptionSelection", Placement::Top(0, {0, 0}));
    rows.rectTransform()->SetAnchors({0, 1}, {1, 1});
    rows.rectTransform()->SetSizeDelta({-40, 0});
    auto& column = rows.AddComponent<engine::VerticalLayoutGroup>();
    column.SetPadding({0, 0, 0, kListHeight - 105});
    column.SetChildControlWidth(true);
    column.SetChildForceExpandWidth(true);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandHeight(false);
    rows.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(rows.rectTransform());
    return rows;
}

// The hint beside the add button, on a canvas of its own above the list.
engine::GameObject& AddHint(engine::GameObject& card) {
    engine::GameObject& hint = engine::AddUIObject(card, "HintImage", Placement::Bottom(112, {340, 70}));
    hint.rectTransform()->SetAnchoredPosition({-170, 112});
    auto& canvas = hint.AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(10);
    hint.AddComponent<engine::GraphicRaycaster>();
    Art(hint, art::kToast, art::kToastBorder, true);
    engine::Text& text = LocalisedLabel(hint, "Text", "txtAddChildHint", "Add all your children here", 24,
                                        Placement::Stretch(18, 10, 18, 4));
    text.SetColor(engine::Color::white());
    engine::GameObject& point = engine::AddUIObject(hint, "Point", Placement::Bottom(-4, {18, 18}));
    point.transform().SetLocalEulerAngles({0, 0, 45});
    Fill(point, kInk);
    return hint;
}

engine::GameObject& BuildAddEditUser(engine::Transform* parent) {
    engine::GameObject* card = nullptr;
    engine::GameObject& root = Popup(parent, AddEditUserPopUp::kScreenName, kCard, card);
    LocalisedLabel(*card, "txt_Title", "txtChildProfiles", "Child profiles", 44, Placement::Top(34, {600, 64}));
    engine::Button& close = CloseButton(*card);
    engine::GameObject& rows = AddRows(*card);

    // Over the rows: takes their presses while the list is changing.
    engine::GameObject& stop = engine::AddUIObject(*card, "StopToggle", Placement::Centre({700, kListHeight}, {0, 15}));
    engine::Image& stopImage = Fill(stop, engine::Color::clear(), false);

    engine::Button& add =
        TextButton(*card, "Addbtn", Placement::Bottom(34, {280, 76}), "Add a child", "txtAddChild", Look::Go);
    add.rectTransform()->SetAnchoredPosition({-170, 34});
    engine::Button& share =
        TextButton(*card, "btnShare", Placement::Bottom(34, {280, 76}), "Share", "txtShare", Look::Secondary);
    share.rectTransform()->SetAnchoredPosition({170, 34});
    engine::GameObject& hint = AddHint(*card);

    auto& list = root.AddComponent<AddEditUserPopUp>();
    list.OptionSelection = &rows;
    list.StopToggle = &stopImage;
    list.Addbtn = &add.gameObject();
    list.btnShare = &share.gameObject();
    list.HintImage = &hint;
    engine::Ref<AddEditUserPopUp> self(&list);
    engine::Ref<engine::GameObject> addObject(&add.gameObject()), closeObject(&close.gameObject()),
        shareObject(&share.gameObject());
    add.onClick.AddListener([self, addObject] {
        if (self)
            self->OnAddBtnClick(addObject.get());
    });
    close.onClick.AddListener([self, closeObject] {
        if (self)
            self->OnClosebtnClick(closeObject.get());
    });
    share.onClick.AddListener([self, shareObject] {
        if (self)
            self->onShareClick(shareObject.get());
    });
    hint.AddComponent<engine::Button>().onClick.AddListener([self] {
        if (self)
            self->DestroyHelp();
    });
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/AddEditUser", &BuildAddEditUser);

}  // namespace
