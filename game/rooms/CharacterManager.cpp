/*
 * Keeps a table from object names to characters and plays their lines as animations and room
 * clips. Start gathers the characters when none are listed and then builds the table, so a tap
 * before that finds nothing. Table entries are copies that share their line lists with
 * `_Characters`, so a list turned by a tap is turned in both. The other helpers play, queue and
 * time animations, and take a null skeleton to mean the default one.
 */
#include "game/rooms/CharacterManager.h"

#include "engine/core/Log.h"
#include "engine/skeletal/SkeletonPlayer.h"
#include "game/rooms/RoomClips.h"
#include "game/rooms/ZumpoRoomCharacterAnimations.h"

using game::CharacterLines;
using game::RoomClips;

namespace {

constexpr const char* kLabel = "Rooms";

// Walks depth first, a parent before its children. The lists are copied into new shared ones, so
// turning them later leaves the component's own lists as they were.
void Collect(engine::Transform& at, std::vector<CharacterManager::SpineCharcterInfo>& out) {
    if (auto* lines = at.gameObject().GetComponent<CharacterLines>())
        out.push_back({&at.gameObject(), std::make_shared<std::vector<std::string>>(lines->animations),
                       std::make_shared<std::vector<std::string>>(lines->clips)});
    for (engine::Transform* child : at.children())
        Collect(*child, out);
}

engine::SkeletonPlayer* PlayerOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::SkeletonPlayer>() : nullptr;
}

}  // namespace

void CharacterManager::Awake() {
    engine::Log::Info(kLabel, "CM|", gameObject().name());
}

void CharacterManager::Start() {
    if (ZumpoRoomCharacterAnimations* lead = ZumpoRoomCharacterAnimations::Instance.get())
        DefaultZumpoSkeleton = lead->ZumpoCCSkelton;
    // A list that is already filled is kept and not added to.
    if (_Characters.empty())
        CollectCharacters();
    BuildTable();
}

void CharacterManager::CollectCharacters() {
    Collect(transform(), _Characters);
}

void CharacterManager::BuildTable() {
    characterInfoDictionary.clear();
    for (const SpineCharcterInfo& entry : _Characters) {
        engine::GameObject* skeleton = entry.skeletonGraphic.get();
        if (!skeleton)
            continue;
        // ChacterButtonClick reads the front of both lists without a test, so an entry with an
        // empty one must not get into the table.
        if (!entry.AnimatioName || entry.AnimatioName->empty() || !entry.audioClip || entry.audioClip->empty()) {
            engine::Log::Error(kLabel, "character", skeleton->name(), "has no line or no clip; it is left out");
            continue;
        }
        // emplace leaves an existing key alone, which is how the first entry of a name wins.
        characterInfoDictionary.emplace(skeleton->name(), entry);
    }
}

engine::SkeletonPlayer* CharacterManager::CheckSkeltonGraphicISnull(engine::GameObject* skeleton) const {
    // The default stands in only for a null argument; an object that has no player gives null.
    return PlayerOf(skeleton ? skeleton : DefaultZumpoSkeleton.get());
}

bool CharacterManager::PlaySpecificAnimation(const std::string& animation, engine::GameObject* skeleton, bool loop) {
    engine::SkeletonPlayer* player = CheckSkeltonGraphicISnull(skeleton);
    if (!player || !player->state().FindAnimation(animation)) {
        engine::Log::Warning(kLabel, "no animation", animation, "to play; skipped");
        return false;
    }
    // A single play clears all tracks first, so nothing queued earlier follows it; a looping one
    // only replaces what is on track 0.
    if (!loop)
        player->state().ClearTracks();
    player->state().SetAnimation(0, animation, loop);
    return true;
}

bool CharacterManager::PlayAndAddAnimation(const std::vector<std::string>& animations, engine::GameObject* skeleton,
                                           bool loop) {
    engine::SkeletonPlayer* player = CheckSkeltonGraphicISnull(skeleton);
    if (!player || animations.empty())
        return false;
    player->state().ClearTracks();
    // Stays true until a name is found, so if the opening animation is missing the next one found
    // starts at once instead of being queued. The opening one never loops; `loop` applies to those
    // queued after it. The result is false when no name was found.
    bool first = true;
    for (const std::string& name : animations) {
        if (!player->state().FindAnimation(name)) {
            engine::Log::Warning(kLabel, "no animation", name, "to queue; skipped");
            continue;
        }
        if (first)
            player->state().SetAnimation(0, name, false);
        else
            player->state().AddAnimation(0, name, loop, 0);
        first = false;
    }
    return !first;
}

float CharacterManager::GetAnimationDuartion(engine::GameObject* skeleton) const {
    engine::SkeletonPlayer* player = CheckSkeltonGraphicISnull(skeleton);
    return player ? player->CurrentDuration() : 0.0f;
}

std::string CharacterManager::ChacterButtonClick(engine::GameObject* character) {
    const std::string name = character ? character->name() : std::string();
    auto it = characterInfoDictionary.find(name);
    engine::Log::Info(kLabel, "==>", name, "::", it != characterInfoDictionary.end(),
                      "::", characterInfoDictionary.size());
    if (it == characterInfoDictionary.end()) {
        engine::Log::Warning(kLabel, "No SpineCharcater info|", characterInfoDictionary.size());
        return {};
    }
    SpineCharcterInfo& entry = it->second;
    if (engine::SkeletonPlayer* player = PlayerOf(entry.skeletonGraphic.get())) {
        // A missing animation does not end the tap: the clip still plays and the lists still turn.
        if (player->state().FindAnimation(entry.AnimatioName->front()))
            player->state().SetAnimation(0, entry.AnimatioName->front(), false);
        else
            engine::Log::Warning(kLabel, "no animation", entry.AnimatioName->front(), "on", name);
    }
    // Copied before the turn below, which puts another clip at the front.
    const std::string clip = entry.audioClip->front();
    PlayRoomClip(clip);
    // Both lists turn together so that each animation keeps its clip: with A, B and a, b the first
    // tap plays A with a and leaves B, A and b, a. A single animation turns neither list, even
    // when there are several clips.
    if (entry.AnimatioName->size() >= 2) {
        RotateArray(*entry.AnimatioName);
        RotateArray(*entry.audioClip);
    }
    return clip;
}

void CharacterManager::PlayRoomClip(const std::string& clip) {
    RoomClips::Play(clip);
}

engine::GameObject* CharacterManager::FindBelow(std::string_view name) {
    std::vector<engine::Transform*> open = {&transform()};
    while (!open.empty()) {
        engine::Transform* at = open.back();
        open.pop_back();
        if (at->gameObject().name() == name)
            return &at->gameObject();
        const auto& children = at->children();
        // Pushed in reverse so that the first child is popped first, which gives the same
        // parent-first order as Collect.
        open.insert(open.end(), children.rbegin(), children.rend());
    }
    return nullptr;
}

float CharacterManager::LeadLine(const std::string& animation, const std::string& clip) {
    PlaySpecificAnimation(animation, nullptr, false);
    PlayRoomClip(clip);
    // Read after the animation is set, as the length is that of whatever plays now. If the
    // animation was missing, it is the length of the one still running.
    return GetAnimationDuartion(nullptr);
}

void CharacterManager::StepIdleCycle(engine::GameObject* member, const std::string& ended, int& counter) {
    // From a counter of 0, two ended "Idle" turns raise it to 2 and replay "Idle"; the third plays
    // "Idle_EB" and resets it. The end of "Idle_EB" counts as well, so later rounds hold two
    // "Idle" turns each. Any other animation name changes nothing and starts nothing.
    if ((ended == "Idle" || ended == "Idle_EB") && counter < 2) {
        ++counter;
        PlaySpecificAnimation("Idle", member, false);
    } else if (ended == "Idle") {
        PlaySpecificAnimation("Idle_EB", member, false);
        counter = 0;
    }
}
