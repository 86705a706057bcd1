/*
 * Sets the sign of one element's horizontal scale from the language in force, after Delay on each
 * enable and at each language change.
 */
#include "game/content/rtl/MirrorDirectionForSingleObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/content/rtl/ArabicLanguageController.h"

void MirrorDirectionForSingleObject::Awake() {
    RegisterMessage("ChangeDirection", [this] { ChangeDirection(); });
}

void MirrorDirectionForSingleObject::OnEnable() {
    languageChange_ = engine::Subscription(ArabicLanguageController::LanguageChange, [this] { ChangeDirection(); });
    Invoke("ChangeDirection", Delay);
}

void MirrorDirectionForSingleObject::OnDisable() {
    languageChange_.reset();
    CancelInvoke("ChangeDirection");
}

void MirrorDirectionForSingleObject::ChangeDirection() {
    ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    if (!direction) {
        engine::Log::Error("MirrorDirectionForSingleObject:", "no direction switch in the scene for", name());
        return;
    }
    engine::Transform& t = transform();
    engine::Vector3 scale = t.localScale();
    if (direction->IsArabicLanguage) {
        IsDirectionChange = true;
        // The sign is tested first, so a repeated call does not flip back: 1 becomes -1, and -1
        // stays.
        if (scale.x > 0)
            t.SetLocalScale({-scale.x, scale.y, scale.z});
        // A zero vector means no move. Otherwise x and y are set again at each right-to-left call,
        // and the z of PositionUpdate is not used.
        if (!(PositionUpdate == engine::Vector3{})) {
            if (engine::RectTransform* rect = rectTransform())
                rect->SetAnchoredPosition({PositionUpdate.x, PositionUpdate.y});
            else
                t.SetLocalPosition({PositionUpdate.x, PositionUpdate.y, t.localPosition().z});
        }
    } else if (IsDirectionChange) {
        // Reached only while IsDirectionChange is set, so a negative scale on an element not yet
        // handled stays.
        IsDirectionChange = false;
        if (scale.x < 0)
            t.SetLocalScale({-scale.x, scale.y, scale.z});
    }
}
