// The character table every room controller of the hub shares: the room's animated characters by object name,
// each with its lines (animation and clip names) that turn by one per tap, and the skeleton helpers the rooms use.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonPlayer;
}

namespace game {
// One character's lines as the room template lists them; sits on the character's skeleton object.
class CharacterLines : public engine::Component {
  public:
    std::vector<std::string> animations;
    std::vector<std::string> clips;
};
}  // namespace game

class CharacterManager : public engine::Component {
  public:
    struct SpineCharcterInfo {
        engine::Ref<engine::GameObject> skeletonGraphic;
        std::shared_ptr<std::vector<std::string>> AnimatioName;
        std::shared_ptr<std::vector<std::string>> audioClip;
    };

    std::vector<SpineCharcterInfo> _Characters;
    std::map<std::string, SpineCharcterInfo> characterInfoDictionary;
    engine::Ref<engine::GameObject> DefaultZumpoSkeleton;

    // Turns a list by one in place: the first element moves to the end.
    template <class T>
    static std::vector<T>& RotateArray(std::vector<T>& list) {
        if (list.size() > 1) {
            T first = std::move(list.front());
            list.erase(list.begin());
            list.push_back(std::move(first));
        }
        return list;
    }

    // Fills `_Characters` from the `CharacterLines` below this object, then builds the table: entries without a
    // skeleton, a line or a clip are refused with a log; the first entry of a name wins.
    void CollectCharacters();
    void BuildTable();

    // The given skeleton, or the default one when none is given.
    engine::SkeletonPlayer* CheckSkeltonGraphicISnull(engine::GameObject* skeleton) const;
    // A missing animation is logged and skipped (false).
    bool PlaySpecificAnimation(const std::string& animation, engine::GameObject* skeleton, bool loop);
    bool PlayAndAddAnimation(const std::vector<std::string>& animations, engine::GameObject* skeleton, bool loop);
    float GetAnimationDuartion(engine::GameObject* skeleton) const;

    // A tap on a character: its next line, then its lists turn (only when it has two lines or more). Gives the
    // clip name played ("" when none).
    std::string ChacterButtonClick(engine::GameObject* character);

    void Awake() override;
    void Start() override;

  protected:
    // Plays a named clip of the room bundle; a missing clip is logged and skipped.
    virtual void PlayRoomClip(const std::string& clip);
    // The first object called `name` at or below this one; none when there is none.
    engine::GameObject* FindBelow(std::string_view name);
    // The lead says a line: his animation with its clip; gives the animation's length for the wait after it.
    float LeadLine(const std::string& animation, const std::string& clip);
    // A member's idle turn ended: "Idle" again while `counter` is below 2, then one "Idle_EB".
    void StepIdleCycle(engine::GameObject* member, const std::string& ended, int& counter);
};
