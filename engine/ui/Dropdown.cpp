/*
 * Holds a list of options and a chosen index, and builds the popup list from scratch each time it
 * opens. Show creates the list with its scroll view, one toggle per option, and a blocker behind
 * it; Hide destroys them. Choosing a row goes through SetValue and then Hide, while a click on the
 * blocker only hides. The list_ and blocker_ references tell whether the popup is open. Changes to
 * the options refresh the caption but not an open list.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {
void Stretch(RectTransform& rt) {
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
}
}  // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts)
        options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

// Out-of-range values are clamped: with three options, 7 becomes 2 and -1 becomes 0. An empty list
// is handled apart because std::clamp needs its upper bound to be no less than its lower one.
void Dropdown::Set(int v, bool notify) {
    if (options_.empty())
        v = 0;
    else
        v = std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    // Setting the current value again redraws the caption, whose option may have changed, but
    // notifies no one.
    if (v == value_) {
        RefreshShownValue();
        return;
    }
    value_ = v;
    RefreshShownValue();
    if (notify)
        onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // The index can lie past the end, for instance when there are no options; the caption is then
    // blank and its image disabled.
    const OptionData* shown = value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
    if (Text* t = captionText_.get())
        t->SetText(shown ? shown->text : "");
    if (Image* i = captionImage_.get()) {
        i->SetSprite(shown ? shown->image : nullptr);
        i->SetEnabled(shown && shown->image);
    }
}

// Builds a row whose parts scale with itemHeight_: at 30, the checkmark is 15 on a side, the label
// starts 30 from the left and the font size is 15. Show places the row itself.
Toggle& Dropdown::DefaultItem(Transform& content, const OptionData& option, int index) {
    GameObject& item = GameObject::CreateUI("Item " + std::to_string(index) + ": " + option.text, &content);
    GameObject& background = GameObject::CreateUI("Item Background", &item.transform());
    Stretch(*background.rectTransform());
    Image& bg = background.AddComponent<Image>();
    GameObject& check = GameObject::CreateUI("Item Checkmark", &item.transform());
    RectTransform& cr = *check.rectTransform();
    cr.SetAnchors({0, 0.5f}, {0, 0.5f});
    cr.SetSizeDelta({itemHeight_ * 0.5f, itemHeight_ * 0.5f});
    cr.SetAnchoredPosition({itemHeight_ * 0.5f, 0});
    Image& mark = check.AddComponent<Image>();
    mark.SetColor({0.2f, 0.2f, 0.2f, 1});
    GameObject& label = GameObject::CreateUI("Item Label", &item.transform());
    RectTransform& lr = *label.rectTransform();
    lr.SetAnchors({0, 0}, {1, 1});
    lr.SetOffsetMin({itemHeight_, 2});
    lr.SetOffsetMax({-8, -2});
    Text& text = label.AddComponent<Text>();
    text.SetText(option.text);
    text.SetFontSize(itemHeight_ * 0.5f);
    text.SetAlignment(TextAnchor::MiddleLeft);
    Toggle& toggle = item.AddComponent<Toggle>();
    toggle.SetTargetGraphic(&bg);
    toggle.SetGraphic(&mark);
    return toggle;
}

void Dropdown::Show() {
    // A list that is already open blocks a second one.
    if (!IsActive() || !IsInteractable() || list_)
        return;
    Canvas* canvas = Canvas::Of(gameObject());
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root)
        return;
    ConstructionScope scope;

    // The list, next to the dropdown, drawn above the whole canvas.
    GameObject& list = GameObject::CreateUI("Dropdown List", &transform());
    RectTransform& lr = *list.rectTransform();
    if (RectTransform* t = template_.get()) {
        lr.SetAnchors(t->anchorMin(), t->anchorMax());
        lr.SetPivot(t->pivot());
        lr.SetSizeDelta(t->sizeDelta());
        lr.SetAnchoredPosition(t->anchoredPosition());
    } else {
        // Without a template the list hangs from the dropdown's bottom edge at the same width.
        // With rows of 30 and a limit of 150, three options give a height of 90, and ten give 150
        // and scroll.
        lr.SetAnchors({0, 0}, {1, 0});
        lr.SetPivot({0.5f, 1});
        float height = std::min(listHeight_, itemHeight_ * static_cast<float>(options_.size()));
        lr.SetSizeDelta({0, height});
        lr.SetAnchoredPosition({0, 0});
    }
    Canvas& listCanvas = list.AddComponent<Canvas>();
    listCanvas.SetOverrideSorting(true);
    listCanvas.SetSortingOrder(kListSortingOrder);
    list.AddComponent<GraphicRaycaster>();
    list.AddComponent<CanvasGroup>();
    list.AddComponent<Image>().SetColor({1, 1, 1, 1});
    ScrollRect& scroll = list.AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    GameObject& viewport = GameObject::CreateUI("Viewport", &list.transform());
    Stretch(*viewport.rectTransform());
    viewport.AddComponent<RectMask2D>();
    GameObject& content = GameObject::CreateUI("Content", &viewport.transform());
    RectTransform& contentRect = *content.rectTransform();
    // The content is pinned to the viewport's top and is as tall as all rows together, so what
    // exceeds the viewport can be scrolled to.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, itemHeight_ * static_cast<float>(options_.size())});
    contentRect.SetAnchoredPosition({0, 0});
    scroll.SetViewport(viewport.rectTransform());
    scroll.SetContent(&contentRect);

    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        Toggle& toggle = itemFactory_ ? itemFactory_(content.transform(), options_[i], i)
                                      : DefaultItem(content.transform(), options_[i], i);
        RectTransform* ir = toggle.rectTransform();
        if (ir) {
            // Rows from a custom factory are placed here too. With a height of 30, row 2 runs from
            // 60 to 90 below the content's top.
            ir->SetAnchors({0, 1}, {1, 1});
            ir->SetPivot({0.5f, 1});
            ir->SetSizeDelta({0, itemHeight_});
            ir->SetAnchoredPosition({0, -itemHeight_ * static_cast<float>(i)});
        }
        // Marks the current option silently, since building the list is not a choice by the user.
        toggle.SetIsOnWithoutNotify(i == value_);
        Ref<Dropdown> self(this);
        toggle.onValueChanged.AddListener([self, i](bool on) {
            // Only a toggle turning on is a choice; one turning off is ignored. The reference is
            // tested in case the dropdown is gone.
            if (!on || !self)
                return;
            self->SetValue(i);
            self->Hide();
        });
    }

    // The blocker: a child of the list covering the whole root canvas, drawn just below the list.
    GameObject& blocker = GameObject::CreateUI("Blocker", &list.transform());
    RectTransform& br = *blocker.rectTransform();
    {
        // The root's opposite corners are converted to the list's local space because the blocker
        // is the list's child, so the list must already be in place. Corners (-100, -300) and
        // (700, 150) give a size of 800 by 450 centred at (300, -75).
        Vector3 corners[4];
        root->rectTransform()->GetWorldCorners(corners);
        Vector3 a = list.transform().InverseTransformPoint(corners[0]);
        Vector3 b = list.transform().InverseTransformPoint(corners[2]);
        br.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        br.SetPivot({0.5f, 0.5f});
        br.SetSizeDelta({std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
        br.SetLocalPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
    }
    Canvas& blockerCanvas = blocker.AddComponent<Canvas>();
    blockerCanvas.SetOverrideSorting(true);
    // One below the list, so the rows stay in front of the blocker.
    blockerCanvas.SetSortingOrder(kListSortingOrder - 1);
    blocker.AddComponent<GraphicRaycaster>();
    blocker.AddComponent<Image>().SetColor({0, 0, 0, 0});
    Ref<Dropdown> self(this);
    blocker.AddComponent<Button>().onClick.AddListener([self] {
        if (self)
            self->Hide();
    });

    // Stored before onShow runs, so a listener can already call Hide.
    list_ = &list;
    blocker_ = &blocker;
    onShow.Invoke(list);
}

void Dropdown::Hide() {
    GameObject* list = list_.get();
    GameObject* blocker = blocker_.get();
    if (!list && !blocker)
        return;
    // Cleared before anything is destroyed or announced, so a Hide called from an onHide listener
    // returns at once.
    list_ = nullptr;
    blocker_ = nullptr;
    if (list)
        Destroy(list);  // the blocker goes with it
    // Destroyed separately only when it no longer sits under the list.
    if (blocker && (!list || !blocker->transform().IsChildOf(list->transform())))
        Destroy(blocker);
    onHide.Invoke();
    // Selection returns to the dropdown only while it can be used, as Hide also runs from
    // OnDisable.
    if (isActiveAndEnabled())
        Select();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left)
        Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}
void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

void Dropdown::OnDisable() {
    // Closes the popup first, so it doesn't stay open for a disabled dropdown.
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine
