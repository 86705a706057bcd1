// The store-platform switches act on this platform's (Google) entries only; the image holder only keeps its mark.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/core/platform/LoadWebpImage.h"
#include "game/core/platform/OSWiseSettingUpdate.h"
#include "game/core/platform/OSWiseSettingUpdateWebP.h"
#include "support/TestRuntime.h"

namespace {

// Each call makes a sprite of its own, so two of them can be told apart by pointer although they
// look the same.
std::shared_ptr<engine::Sprite> Plain() {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    return engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
}

TEST(OSWiseSettingUpdate, OnlyTheGoogleEntriesAct) {
    struct Case {
        bool isObjectDisable, google, others;
        bool shown;
    };
    // In the last two rows the other stores hold the opposite of the Google flag, so reading the
    // wrong store's entry would turn the result round. The first row sets every store flag, and
    // the target stays visible because isObjectDisable is off.
    const Case cases[] = {
        {false, true, true, true},   // the rule is off
        {true, false, true, true},   // hidden on other stores only
        {true, true, false, false},  // hidden on this store
    };
    for (const Case& c : cases) {
        testsupport::TestRuntime runtime;
        engine::GameObject& target = engine::GameObject::CreateUI("Offer");
        engine::GameObject& host = engine::GameObject::Create("Switch");
        // The rule acts when its host becomes active, so the host stays inactive until the fields
        // are filled; otherwise it would run without a target.
        host.SetActive(false);
        auto& rule = host.AddComponent<OSWiseSettingUpdate>();
        rule.thisGameObject = &target;
        rule.isObjectDisable = c.isObjectDisable;
        rule.isObjectDisableGoogle = c.google;
        rule.isObjectDisableiOS = rule.isObjectDisableAmazon = rule.isObjectDisableHuawei = c.others;
        host.SetActive(true);
        EXPECT_EQ(target.activeSelf(), c.shown) << c.isObjectDisable << c.google;

        auto& webp = host.AddComponent<OSWiseSettingUpdateWebP>();
        // The first rule may have hidden the target, so it is shown again before the second kind
        // of rule is tried.
        target.SetActive(true);
        webp.thisGameObject = &target;
        webp.isObjectDisable = c.isObjectDisable;
        webp.isObjectDisableGoogle = c.google;
        webp.isObjectDisableiOS = c.others;
        // This component was added to an active host before its fields were set. Turning the host
        // off and on runs the rule again with the values in place.
        host.SetActive(false);
        host.SetActive(true);
        EXPECT_EQ(target.activeSelf(), c.shown) << "WebP " << c.isObjectDisable << c.google;
    }
}

TEST(OSWiseSettingUpdate, TheGoogleSpriteIsSet) {
    testsupport::TestRuntime runtime;
    engine::GameObject& target = engine::GameObject::CreateUI("Badge");
    auto& image = target.AddComponent<engine::Image>();
    engine::GameObject& host = engine::GameObject::Create("Switch");
    host.SetActive(false);
    auto& rule = host.AddComponent<OSWiseSettingUpdate>();
    rule.thisGameObject = &target;
    rule.isChangeSprite = true;
    rule.spriteGoogle = Plain();
    // Both sprites are set, so the check fails if the iOS one is taken.
    rule.spriteIOS = Plain();
    host.SetActive(true);
    EXPECT_EQ(image.sprite(), rule.spriteGoogle);
}

TEST(LoadWebpImage, MarksItsStepDoneUnlessAskedToRepeat) {
    testsupport::TestRuntime runtime;
    engine::GameObject& object = engine::GameObject::CreateUI("Banner");
    object.SetActive(false);
    auto& holder = object.AddComponent<LoadWebpImage>();
    // Becoming active without an asset must leave the mark unset, which gives the calls below a
    // known start.
    object.SetActive(true);
    EXPECT_FALSE(holder.isCheckedEnable) << "no asset, nothing done";
    holder.ResetImagesAfterSet("Sprites/Banner", nullptr);
    EXPECT_EQ(holder.AssignBytesFile, "Sprites/Banner");
    EXPECT_TRUE(holder.isCheckedEnable);
    // With repeating on, the same call takes the mark from true back to false, so the step does
    // not count as done.
    holder.isCheckEnableEveryTime = true;
    holder.ResetImagesAfterSet("", nullptr);
    EXPECT_EQ(holder.AssignBytesFile, "Sprites/Banner") << "kept when none is given";
    EXPECT_FALSE(holder.isCheckedEnable);
}

}  // namespace
