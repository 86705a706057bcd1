// The main menu's layout of its mode buttons for each number of visible buttons, and the per-child switches of
// its entries.
#include <cstddef>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/content/locales/LocalizationExtention.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/AndroidAutoDetection.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/menu/MainScreen.h"

namespace {

// 1 when no child document is loaded, 0 when the value is missing.
int ChildValue(const std::string& key) {
    MultiUserController* profiles = MultiUserController::Instance.get();
    // The two defaults work differently for entries and modes. Entries such as isMoreApps are
    // shown on 1, while a mode is shown on 0. So with no document the entries are on and the modes
    // hidden, and a missing mode key leaves that mode visible.
    return profiles ? profiles->GetCurrentChildValueInt(key) : 1;
}

bool OnCarDisplay() {
    return AndroidAutoDetection::isRunningOnAndroidAuto || AndroidAutoDetection::isRunningOnAutomotiveOS;
}

// Children or rect transforms that do not exist are skipped, so buttons need not all have an icon
// and a caption.
void SetSize(engine::GameObject& parent, const char* child, engine::Vector2 size) {
    if (engine::Transform* t = parent.transform().Find(child); t && t->gameObject().rectTransform())
        t->gameObject().rectTransform()->SetSizeDelta(size);
}

// Adds the element when the button has none, which lets callers use the returned reference without
// a test.
engine::LayoutElement& Layout(engine::GameObject& button) {
    if (auto* element = button.GetComponent<engine::LayoutElement>())
        return *element;
    return button.AddComponent<engine::LayoutElement>();
}

// One row of the layout table: where the block of buttons stands, then the grid's constraint, its
// row or column count, and its spacing.
struct Arrangement {
    engine::Vector2 block;
    engine::GridLayoutGroup::Constraint constraint;
    int count;
    engine::Vector2 spacing;
};

}  // namespace

// Switches the entries, collects the visible mode buttons, resets sizes and then lays the buttons
// out according to their number. It can be called again after the switches change, so each pass
// must undo what an earlier count left behind.
void MainScreen::SetModeDisplay() {
    using Constraint = engine::GridLayoutGroup::Constraint;
    const bool moreApps = ChildValue("isMoreApps") == 1;
    // A car display never shows the shop, whichever switch shows the menu's entries.
    if (MoreAppButton)
        MoreAppButton->SetActive(moreApps && !OnCarDisplay());
    if (WhyItsFreeBtn)
        WhyItsFreeBtn->SetActive(ChildValue("isOurStory") == 1);
    if (engine::Transform* container = transform().Find("SafeArea/MainButtonsContainer"))
        container->gameObject().SetActive(true);
    if (!GameplayModeBtn)
        return;

    engine::Transform& modes = GameplayModeBtn->transform();
    std::vector<engine::GameObject*> shown;
    for (int i = 0; i < modes.childCount(); ++i) {
        engine::GameObject& button = modes.GetChild(i)->gameObject();
        // Mode switches are inverted: 0 shows the button. The key is built from the object name,
        // so a button named WaterWow reads isModeWaterWow, and renaming the object breaks its link
        // to the switch.
        const bool visible = ChildValue("isMode" + button.name()) == 0;
        button.SetActive(visible);
        if (visible)
            shown.push_back(&button);
    }
    const int n = static_cast<int>(shown.size());

    auto* grid = GameplayModeBtn->GetComponent<engine::GridLayoutGroup>();
    if (grid) {
        grid->SetSpacing({10, 0});
        grid->SetCellSize({192, 180});
        // Seven and nine buttons are placed from position lists. An enabled grid would overwrite
        // those positions, so it is turned off for these counts and on for the others.
        grid->SetEnabled(n != 7 && n != 9);
    }
    // Covers hidden buttons too and restores the normal sizes, because the layout for nine makes
    // icons and captions narrower.
    for (int i = 0; i < modes.childCount(); ++i) {
        engine::GameObject& button = modes.GetChild(i)->gameObject();
        SetSize(button, "ImageIcon", {152, 116});
        SetSize(button, "Text_ModeName", {160, 36});
    }

    // The block that moves is the parent of the button container; the buttons keep their positions
    // relative to it.
    engine::RectTransform* block = modes.parent() && modes.parent()->gameObject().rectTransform()
                                       ? modes.parent()->gameObject().rectTransform()
                                       : nullptr;
    auto arrange = [&](const Arrangement& a) {
        if (block)
            block->SetAnchoredPosition3D({a.block.x, a.block.y, 0});
        if (grid) {
            grid->SetConstraint(a.constraint);
            grid->SetConstraintCount(a.count);
            grid->SetSpacing(a.spacing);
        }
    };
    switch (n) {
        case 1:
            arrange({{123, 152}, Constraint::FixedColumnCount, 2, {10, 0}});
            break;
        case 2:
            arrange({{123, 152}, Constraint::FixedColumnCount, 2, {20, 0}});
            break;
        case 3:
            arrange({{123, 228}, Constraint::FixedColumnCount, 2, {20, 10}});
            break;
        case 4:
            arrange({{123, 139}, Constraint::FixedRowCount, 2, {20, 10}});
            break;
        case 5:
            arrange({{123, 228}, Constraint::FixedColumnCount, 3, {10, 0}});
            break;
        case 6:
            arrange({{123, 150}, Constraint::FixedColumnCount, 3, {10, 0}});
            break;
        // Only the block is moved here. The buttons get their places from posList7Items in the
        // loop further down, as the grid is off.
        case 7:
            if (block)
                block->SetAnchoredPosition3D({160, 180, 0});
            break;
        case 8:
            arrange({{160, 180}, Constraint::FixedColumnCount, 4, {10, 0}});
            break;
        case 9:
            if (block)
                block->SetAnchoredPosition3D({145, 180, 0});
            break;
        // Reached with no visible button or with more than nine. The block stays where it was and
        // only the spacing is reset.
        default:
            if (grid)
                grid->SetSpacing({10, 0});
            break;
    }

    // Nine buttons need narrower cells: five across take 5 x 172 + 4 x 5 = 880, where the usual
    // cells would take 5 x 192 + 4 x 10 = 1000.
    if (n == 9) {
        for (int i = 0; i < modes.childCount(); ++i) {
            engine::GameObject& button = modes.GetChild(i)->gameObject();
            SetSize(button, "ImageIcon", {140, 116});
            SetSize(button, "Text_ModeName", {140, 36});
            Layout(button).SetIgnoreLayout(false);
        }
        // Bounded by both lists, so a shorter position list leaves the remaining buttons where
        // they are instead of reading past its end.
        for (std::size_t i = 0; i < shown.size() && i < posList9Items.size(); ++i)
            if (engine::RectTransform* rect = shown[i]->rectTransform()) {
                rect->SetAnchoredPosition(posList9Items[i]);
                rect->SetSizeDelta({172, 180});
            }
        if (grid) {
            grid->SetConstraint(Constraint::FixedColumnCount);
            grid->SetConstraintCount(5);
            grid->SetSpacing({5, 0});
            grid->SetCellSize({172, 180});
        }
        // Must leave here, since the loop below would set the buttons back to 192 wide.
        return;
    }

    // Returns all buttons to the grid first. One placed by hand for an earlier count would
    // otherwise stay outside it.
    for (int i = 0; i < modes.childCount(); ++i)
        Layout(modes.GetChild(i)->gameObject()).SetIgnoreLayout(false);
    for (int i = 0; i < n; ++i) {
        engine::RectTransform* rect = shown[static_cast<std::size_t>(i)]->rectTransform();
        if (!rect)
            continue;
        rect->SetSizeDelta({192, 180});
        // An anchored position is measured from the anchors, so these are fixed to the top left
        // corner before any position is set.
        rect->SetAnchors({0, 1}, {0, 1});
        if (n == 7 && static_cast<std::size_t>(i) < posList7Items.size())
            rect->SetAnchoredPosition(posList7Items[static_cast<std::size_t>(i)]);
        // Picks the buttons of an incomplete last row: the third of three in two columns, and the
        // fourth and fifth of five in three columns.
        const bool byHand = (n == 3 && i == 2) || (n == 5 && (i == 3 || i == 4));
        if (!byHand)
            continue;
        // Without this the grid, which is enabled for three and five, would move the button back
        // into its cell. For five, the two positions lie 192 apart, exactly one button width.
        Layout(*shown[static_cast<std::size_t>(i)]).SetIgnoreLayout(true);
        if (n == 3)
            rect->SetAnchoredPosition({45, -232});
        else
            rect->SetAnchoredPosition(i == 3 ? engine::Vector2{-48, -227} : engine::Vector2{144, -227});
    }
}

void MainScreen::CheckMainScreenBtnOnOFF() {
    if (MoreAppButton)
        MoreAppButton->SetActive(ChildValue("isMoreApps") == 1);
    if (BtnZumpoRoom)
        BtnZumpoRoom->SetActive(ChildValue("iszumpoRoom") == 1);
    if (WhyItsFreeBtn) {
        const bool shown = ChildValue("isOurStory") == 1 && GameUIController::IsMainScreenOurstoryEnable();
        WhyItsFreeBtn->SetActive(shown);
        if (shown)
            if (engine::Transform* caption = WhyItsFreeBtn->transform().Find("Text"))
                if (auto* text = caption->gameObject().GetComponent<engine::Text>()) {
                    LocalizationExtention::setTextWithID(
                        text, GameUIController::IsMessageForAdultsEnable() ? "For_Parents" : "txtOurStorySettingsNew");
                    // Off and on again, so the language in force is applied to the new id.
                    if (auto* localised = caption->gameObject().GetComponent<LocaleText_uGUI>()) {
                        // The component is switched off and on only after the id has been set, so
                        // the refresh picks up the new one.
                        localised->SetEnabled(false);
                        localised->SetEnabled(true);
                    }
                }
    }
    // Has to come after the child's switch, which it overrides, and before the placement below,
    // which depends on whether the shop entry is shown.
    if (MoreAppButton && OnCarDisplay())
        MoreAppButton->SetActive(false);
    if (WhyItsFreeBtn && WhyItsFreeBtn->rectTransform()) {
        engine::RectTransform* rect = WhyItsFreeBtn->rectTransform();
        const bool shop = MoreAppButton && MoreAppButton->activeSelf();
        // Measured from the edge the entry stands on, which is the right one in right-to-left languages.
        const float edge = rect->anchorMin().x > 0.5f ? -1.0f : 1.0f;
        // The entry moves into the free place when the shop is hidden. Anchored left it stands at
        // 301 beside the shop and at 80 without it; anchored right, at -301 and -80. A car display
        // therefore gives 80 or -80. The height is kept.
        rect->SetAnchoredPosition({edge * (shop ? 301.0f : 80.0f), rect->anchoredPosition().y});
    }
}
