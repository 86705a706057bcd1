/*
 * Turns the listed transforms into live characters and, between `OnEnable` and `OnDisable`,
 * listens to three events of each. A drag start leaves the dragged character as the only one that
 * can be dragged, a drag end frees them all, and a trigger request reaches the box collider of the
 * character it names.
 */
#include "game/garden/GardenCharacterManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/garden/CharacterDragControl.h"

namespace game::garden {

std::vector<ICharacter*> GardenCharacterManager::Characters() const {
    std::vector<ICharacter*> out;
    for (const auto& t : characters)
        if (t)
            if (auto* c = t->gameObject().GetComponent<CharacterDragControl>())
                out.push_back(c);
    return out;
}

void GardenCharacterManager::OnEnable() {
    // Dropping this object's subscriptions first keeps one handler per event if enabling happens
    // twice.
    OnDisable();
    engine::Ref<GardenCharacterManager> self = this;
    for (ICharacter* character : Characters()) {
        character->CharcterTriggerStatus.Subscribe(
            [](const CharacterEventArgs& args) {
                if (args.Character)
                    if (engine::BoxCollider2D* box = args.Character->CharcterCollider())
                        box->SetIsTrigger(args.Status);
            },
            this);
        character->SetCharacterBeginDragStatus.Subscribe(
            [self](engine::Transform* current) {
                // The list is gathered again when the event fires, so characters destroyed since
                // enabling are skipped. The comparison is by transform, so a null or unlisted
                // `current` that matches nobody locks everyone.
                if (GardenCharacterManager* m = self.get())
                    for (ICharacter* c : m->Characters())
                        c->SetIsCharacterCanDrag(c->CharacterTransform() == current);
            },
            this);
        character->SetCharacterEndDragStatus.Subscribe(
            [self] {
                if (GardenCharacterManager* m = self.get())
                    for (ICharacter* c : m->Characters())
                        c->SetIsCharacterCanDrag(true);
            },
            this);
    }
}

void GardenCharacterManager::OnDisable() {
    // Only characters still alive are visited, so a character destroyed first leaves nothing to undo.
    for (ICharacter* c : Characters()) {
        c->CharcterTriggerStatus.UnsubscribeOwner(this);
        c->SetCharacterBeginDragStatus.UnsubscribeOwner(this);
        c->SetCharacterEndDragStatus.UnsubscribeOwner(this);
    }
}

}  // namespace game::garden
