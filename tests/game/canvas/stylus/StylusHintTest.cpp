// The stylus hint: which languages show captions and how the panels sit without them, the pen notices that make
// the hint due, and closing once.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Preferences.h"
#include "game/canvas/StylusPopUp.h"
#include "game/canvas/stylus/PreferenceKeys.h"
#include "game/canvas/stylus/StylusPopUpController.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::PlayerPrefs;

// HasCaptions is asked first for codes on both sides of the list, then one popup is laid out
// twice. The second layout starts from what the first left behind, so ApplyLayout has to set the
// state it needs and not count on a fresh template.
TEST(StylusHint, CaptionsOnlyForTheListedLanguages) {
    testsupport::TestRuntime runtime;
    EXPECT_TRUE(StylusPopUp::HasCaptions("EN"));
    EXPECT_TRUE(StylusPopUp::HasCaptions("ZHsi"));
    EXPECT_FALSE(StylusPopUp::HasCaptions("FR"));
    EXPECT_FALSE(StylusPopUp::HasCaptions("IW"));

    engine::GameObject* made = engine::TemplateRegistry::Instantiate("Prefabs/UIScreens/StylusPopUp");
    ASSERT_NE(made, nullptr);
    auto* popup = made->GetComponent<StylusPopUp>();
    // Without captions both panels stay, 250 high and set evenly about the centre at -140 and 140.
    popup->ApplyLayout("FR", "FillColors");
    EXPECT_FALSE(popup->Text1->activeSelf());
    EXPECT_FALSE(popup->TitleText->activeSelf());
    EXPECT_FLOAT_EQ(popup->left->rectTransform()->sizeDelta().y, 250);
    EXPECT_FLOAT_EQ(popup->right->rectTransform()->sizeDelta().y, 250);
    EXPECT_FLOAT_EQ(popup->left->rectTransform()->anchoredPosition().x, -140);
    EXPECT_FLOAT_EQ(popup->right->rectTransform()->anchoredPosition().x, 140);

    // Captions come back on after the FR pass hid them, and the height becomes 292. In WaterWow
    // the right panel is hidden, so the left one moves from -140 to 0 to stand in the middle.
    popup->ApplyLayout("EN", "WaterWow");
    EXPECT_TRUE(popup->Text1->activeSelf());
    EXPECT_FLOAT_EQ(popup->left->rectTransform()->sizeDelta().y, 292);
    EXPECT_FALSE(popup->right->activeSelf());
    EXPECT_FLOAT_EQ(popup->left->rectTransform()->anchoredPosition().x, 0);
}

TEST(StylusHint, APenMakesTheHintDueOnceAndARemovalOutsidePlayResetsIt) {
    testsupport::TestRuntime runtime;
    auto& controller = engine::GameObject::Create("Stylus").AddComponent<StylusPopUpController>();
    const engine::InputDeviceInfo pen{engine::InputDeviceKind::Pen, "Pen", 7};
    const engine::InputDeviceInfo mouse{engine::InputDeviceKind::Mouse, "Mouse", 1};
    // The mouse goes first, while the preference still reads 0. After the pen it would read 1, and
    // the check could not show that a mouse is ignored.
    controller.DeviceInfoCalc(mouse, engine::InputDeviceChange::Added);
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kShowStylusPopup), 0);
    controller.DeviceInfoCalc(pen, engine::InputDeviceChange::Added);
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kShowStylusPopup), 1);
    // Not during play: no mode flag is spent.
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kShowStylusPopupFillColors), 0);
    // The preference is 1 from the step above, so reading 0 here proves that a disconnect clears
    // it.
    controller.DeviceInfoCalc(pen, engine::InputDeviceChange::Disconnected);
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kShowStylusPopup), 0);
}

}  // namespace
