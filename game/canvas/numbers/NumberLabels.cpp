/*
 * Reads and changes number labels through their sprite renderer and keeps no state of its own: the
 * art path holds the number and the colour's alpha holds open or filled. Labels collects the
 * labels, NumberShown and Alpha read one, and ShowNumber and FadeTo write those two values.
 * ShowNumber builds the path that NumberShown takes apart, so both depend on kArtFolder.
 */
#include "game/canvas/numbers/NumberLabels.h"

#include <algorithm>
#include <charconv>

#include "engine/tween/Tweens.h"
#include "game/core/animation/DotweenObjectKill.h"

namespace game::numberlabels {

std::vector<engine::GameObject*> Labels(engine::GameObject& parent) {
    std::vector<engine::GameObject*> labels;
    for (int i = 0; i < parent.transform().childCount(); ++i) {
        engine::GameObject& child = parent.transform().GetChild(i)->gameObject();
        if (child.name() != "Template")
            labels.push_back(&child);
    }
    return labels;
}

float Alpha(engine::GameObject& label) {
    const auto* sprite = label.GetComponent<engine::SpriteRenderer>();
    return sprite ? sprite->color().a : 0;
}

std::optional<int> NumberShown(engine::GameObject& label) {
    const auto* sprite = label.GetComponent<engine::SpriteRenderer>();
    if (!sprite)
        return std::nullopt;
    const std::string& art = sprite->art();
    const std::string_view folder = kArtFolder;
    if (art.size() <= folder.size() || art.compare(0, folder.size(), folder) != 0)
        return std::nullopt;
    int number = 0;
    const char* first = art.data() + folder.size();
    const char* last = art.data() + art.size();
    // Parsing stops at the first character that is not part of the number, so it must also reach
    // the end of the path: "Art/Numbers/12" gives 12, "Art/Numbers/12b" none.
    auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return number;
}

void ShowNumber(engine::SpriteRenderer& sprite, int number, const std::vector<std::string>& numberArt) {
    const std::string art = kArtFolder + std::to_string(number);
    // A number without art leaves the sprite as it was, so NumberShown goes on giving the earlier
    // number.
    if (std::find(numberArt.begin(), numberArt.end(), art) != numberArt.end())
        sprite.SetArt(art, {kArtSize, kArtSize});
}

void FadeTo(engine::GameObject& label, float alpha, float seconds, float delay, std::function<void()> done) {
    auto* sprite = label.GetComponent<engine::SpriteRenderer>();
    // Without a sprite no tween starts and `done` is not called.
    if (!sprite)
        return;
    DotweenObjectKill::On(label);
    engine::Ref<engine::SpriteRenderer> target = sprite;
    // The start alpha is read now, before the delay runs. Each step changes only the alpha of the
    // sprite's current colour, so a tint set during the fade is kept.
    auto tween = engine::tween::Value(sprite->color().a, alpha, seconds,
                                      [target](float a) {
                                          if (engine::SpriteRenderer* s = target.get()) {
                                              engine::Color c = s->color();
                                              c.a = a;
                                              s->SetColor(c);
                                          }
                                      })
                     .SetDelay(delay)
                     .SetTarget(label.transform());
    if (done)
        tween.OnComplete(std::move(done));
}

}  // namespace game::numberlabels
