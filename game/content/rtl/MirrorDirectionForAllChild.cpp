/*
 * Compares the direction of the language in force with the stored flip state, after Delay on each
 * enable and at each language change, and negates the scales only where the two differ.
 */
#include "game/content/rtl/MirrorDirectionForAllChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/content/rtl/ArabicLanguageController.h"

namespace {

void NegateScaleX(engine::Transform& t) {
    engine::Vector3 s = t.localScale();
    t.SetLocalScale({-s.x, s.y, s.z});
}

}  // namespace

void MirrorDirectionForAllChild::Awake() {
    RegisterMessage("ChangeDirection", [this] { ChangeDirection(); });
}

void MirrorDirectionForAllChild::OnEnable() {
    languageChange_ = engine::Subscription(ArabicLanguageController::LanguageChange, [this] { ChangeDirection(); });
    Invoke("ChangeDirection", Delay);
}

void MirrorDirectionForAllChild::OnDisable() {
    languageChange_.reset();
    CancelInvoke("ChangeDirection");
}

void MirrorDirectionForAllChild::ChangeDirection() {
    // Returning here leaves IsDirectionChange as it was, so the check after the next enable
    // catches up.
    if (!gameObject().activeInHierarchy())
        return;
    ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    if (!direction) {
        engine::Log::Error("MirrorDirectionForAllChild:", "no direction switch in the scene for", name());
        return;
    }
    if (direction->IsArabicLanguage == IsDirectionChange)
        return;
    IsDirectionChange = direction->IsArabicLanguage;
    // A child inherits its parent's flip, so negating both cancels out: -1 times -1 draws the
    // child unmirrored, while its place among its siblings is still mirrored.
    NegateScaleX(transform());
    for (int i = 0; i < transform().childCount(); ++i)
        NegateScaleX(*transform().GetChild(i));
}
