// Toggles and groups, sliders, dropdowns and the text element's rendered lines.
#include <gtest/gtest.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UITestScene.h"

using namespace engine;

namespace {

// Exercises toggles, a toggle group, a slider, a dropdown and wrapped text, partly through setters
// and partly through clicks at window pixels. Listeners collect the values they hear in a vector,
// so the checks cover how often an event fires as well as what it carries. The tests that click
// run a frame after building their widgets, so that these are in place. Box positions count from
// the canvas centre with y upwards, while clicks count from the window's top left with y
// downwards.
Toggle& MakeToggle(uitest::UIScene& scene, const std::string& name, Vector2 position, ToggleGroup* group = nullptr) {
    GameObject& go = scene.Box(name, position, {60, 60});
    Image& bg = go.AddComponent<Image>();
    Image& check = scene.Box("Checkmark", {0, 0}, {40, 40}, &go.transform()).AddComponent<Image>();
    Toggle& t = go.AddComponent<Toggle>();
    t.SetTargetGraphic(&bg);
    t.SetGraphic(&check);
    t.SetToggleTransition(Toggle::ToggleTransition::None);
    if (group)
        t.SetGroup(group);
    return t;
}

TEST(Toggle, SetWithoutNotifyChangesSilently) {
    uitest::UIScene scene;
    Toggle& t = MakeToggle(scene, "Music", {0, 0});
    std::vector<bool> heard;
    t.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    t.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(t.isOn());
    EXPECT_TRUE(heard.empty());
    // The tint's alpha shows whether the checkmark is visible. MakeToggle turned the fade off, so
    // it changes at once, without a frame.
    EXPECT_EQ(t.graphic()->tint().a, 1);
    t.SetIsOn(false);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(t.graphic()->tint().a, 0);
    scene.runtime().Frame();
    scene.Click(640, 400);
    // The click flips the toggle back on and is heard, unlike the silent set at the start.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST(Toggle, GroupKeepsOneOn) {
    uitest::UIScene scene;
    // The group sits on an object of its own, and the toggles are not its children: they join
    // through SetGroup.
    GameObject& g = GameObject::CreateUI("Tabs", &scene.root());
    ToggleGroup& group = g.AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle(scene, "A", {-100, 0}, &group);
    Toggle& b = MakeToggle(scene, "B", {100, 0}, &group);
    scene.runtime().Frame();
    EXPECT_TRUE(a.isOn());  // the group switched its first toggle on
    b.SetIsOn(true);
    // Turning B on is enough; the group turns A off.
    EXPECT_FALSE(a.isOn());
    b.SetIsOn(false);  // the last one on stays on
    EXPECT_TRUE(b.isOn());
    // From here on the group may be left with no toggle on, so the same call that was just refused
    // now works.
    group.SetAllowSwitchOff(true);
    b.SetIsOn(false);
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST(Slider, ValueClampsSnapsAndFollowsPresses) {
    uitest::UIScene scene;
    // At a constant pixel size one unit is one window pixel, so click positions follow directly
    // from the box sizes.
    scene.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    GameObject& go = scene.Box("Volume", {0, 0}, {400, 40});
    go.AddComponent<Image>();
    GameObject& area = scene.Box("Fill Area", {0, 0}, {0, 0}, &go.transform());
    // Anchors over the whole parent and a size of zero make the area exactly as large as the
    // slider.
    area.rectTransform()->SetAnchors({0, 0}, {1, 1});
    GameObject& fill = scene.Box("Fill", {0, 0}, {0, 0}, &area.transform());
    fill.AddComponent<Image>();
    Slider& slider = go.AddComponent<Slider>();
    slider.SetFillRect(fill.rectTransform());
    slider.SetMaxValue(10);
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider.SetValue(25);
    // 25 is cut down to the maximum of 10.
    EXPECT_EQ(slider.value(), 10);
    slider.SetWholeNumbers(true);
    slider.SetValueWithoutNotify(3.4f);
    EXPECT_EQ(slider.value(), 3);
    // 3.4 is rounded to 3, and 3 of 10 puts the right anchor of the fill at 0.3.
    EXPECT_NEAR(fill.rectTransform()->anchorMax().x, 0.3f, 1e-5f);
    scene.runtime().Frame();
    scene.Click(640 + 100, 400);  // three quarters along
    // The slider spans x from 440 to 840, so 740 is 300 / 400 = 0.75 of the way. That is 7.5 of
    // 10, which rounds to 8.
    EXPECT_EQ(slider.value(), 8);
    // Only the last entry is checked, because the earlier setters may have been heard too.
    EXPECT_EQ(heard.back(), 8);
}

TEST(Dropdown, OpenListHasABlockerAndPickingAnItemSetsTheValue) {
    uitest::UIScene scene;
    scene.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    GameObject& go = scene.Box("Language", {0, 100}, {300, 40});
    go.AddComponent<Image>();
    Text& caption = scene.Box("Label", {0, 0}, {280, 40}, &go.transform()).AddComponent<Text>();
    Dropdown& dropdown = go.AddComponent<Dropdown>();
    dropdown.SetCaptionText(&caption);
    dropdown.AddOptions({"English", "Deutsch", "Français"});
    std::vector<int> heard;
    dropdown.onValueChanged.AddListener([&](int v) { heard.push_back(v); });
    // The caption shows the first option as soon as the options are added, before any frame.
    EXPECT_EQ(caption.text(), "English");
    scene.runtime().Frame();

    // The dropdown's centre is 100 units above the middle, so it lies at y = 400 - 100 in the
    // window.
    scene.Click(640, 300);
    ASSERT_TRUE(dropdown.IsExpanded());
    GameObject* list = GameObject::Find("Dropdown List");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->transform().Find("Blocker"), nullptr);
    // The new list gets a frame to be laid out before one of its items is clicked.
    scene.runtime().Frame();
    // Items hang below the dropdown, 40 units each: the second is centred 60 units under its bottom edge.
    scene.Click(640, 300 + 20 + 60);
    // The dropdown spans y from 280 to 320, so its second item spans 360 to 400 and the click at
    // 380 hits its middle. The event carries the index, counted from 0.
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_EQ(caption.text(), "Deutsch");
    // The list object is looked for only after another frame, so its removal may come a little
    // later than the pick.
    scene.runtime().Frame();
    EXPECT_EQ(GameObject::Find("Dropdown List"), nullptr);

    // A press anywhere else lands on the blocker and closes the list without a change.
    scene.Click(640, 300);
    ASSERT_TRUE(dropdown.IsExpanded());
    scene.Click(50, 50);
    EXPECT_FALSE(dropdown.IsExpanded());
    // The one entry is still that of the earlier pick.
    EXPECT_EQ(heard, std::vector<int>{1});
}

TEST(TextElement, ReportsLineStartsAfterAForcedLayout) {
    uitest::UIScene scene;
    Text& text = scene.Box("Story", {0, 0}, {200, 300}).AddComponent<Text>();
    text.SetFontSize(24);
    text.SetText("The little fox ran over the hill to see the sea");
    // The lines are worked out here on demand, so this test needs no frame.
    text.ForceMeshUpdate();
    ASSERT_GE(text.lineCount(), 3);
    EXPECT_EQ(text.lines()[0].startCharIdx, 0);
    const std::string& s = text.text();
    for (int i = 1; i < text.lineCount(); ++i)
        EXPECT_EQ(s[text.lines()[i].startCharIdx - 1], ' ');
    // A narrower rectangle wraps into more lines.
    const int before = text.lineCount();
    text.rectTransform()->SetSizeDelta({120, 300});
    text.ForceMeshUpdate();
    EXPECT_GT(text.lineCount(), before);
    // The preferred width is that of the text without wrapping, so it is larger than the narrow
    // box.
    EXPECT_GT(text.preferredWidth(), 120);
}

}  // namespace
