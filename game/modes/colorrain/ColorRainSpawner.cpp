/*
 * Runs the drops from spawn to tap. Each Update counts down any delayed pauses, prunes dead drops,
 * moves or removes the rest and, once a second, spawns a new one if the game has started and
 * spawning is not paused. A tapped drop turns the click into a board pixel, hands its colour to
 * the manager and destroys itself. The spawner holds its drops by references that can go dead, and
 * it pauses falling and spawning separately.
 */
#include "game/modes/colorrain/ColorRainSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/modes/ShapeColorManager.h"
#include "game/modes/colorrain/ColorRainAudio.h"
#include "game/modes/colorrain/ColorRainHandHelp.h"

namespace ShapeColor {

namespace {
constexpr const char* kLabel = "ColorRainSpawner";
constexpr float kFallSpeed = 100;  // units a second
}  // namespace

void ColorRainDrop::Initialize(const std::string& art, engine::Color32 color, engine::RectTransform* boardRect,
                               const std::string& name) {
    fillColor = color;
    colorName = name;
    boardRectTransform = boardRect;
    if (engine::Image* image = gameObject().GetComponent<engine::Image>())
        image->SetArt(art);
}

void ColorRainDrop::OnPointerClick(engine::PointerEventData& eventData) {
    engine::RectTransform* board = boardRectTransform.get();
    if (!board)
        return;
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*board, eventData.position, nullptr, local))
        return;
    // The rect's corner is measured from the board's pivot, so subtracting it moves the origin to
    // the bottom left. On a board 400 wide with a centred pivot, r.x is -200 and a local x of -50
    // becomes 150. One board unit is taken as one pixel, with no scaling here.
    const engine::Rect r = board->rect();
    TapAtPixel(int(std::nearbyint(local.x - r.x)), int(std::nearbyint(local.y - r.y)));
}

void ColorRainDrop::TapAtPixel(int x, int y) {
    ShapeColorManager* manager = ShapeColorManager::Instance.get();
    // All refusals come before the sound and the Destroy, so a refused tap leaves the drop
    // falling.
    if (!manager || !boardRectTransform || !manager->IsGameStarted())
        return;
    PlayerInput* input = manager->gameObject().GetComponentInChildren<PlayerInput>(true);
    // Only a PlayerInput that forbids painting blocks the tap; a manager without one lets it
    // through.
    if (input && !input->allowPainting)
        return;
    if (AudioPlayer* audio = manager->gameObject().GetComponentInChildren<AudioPlayer>(true))
        audio->PlayAudio("Color tap Sound");
    // Set before the fill, whose call passes only the pixel and the colour's name.
    manager->currentSelectedColor = fillColor;
    manager->FloodFillAtPixel({x, y}, colorName);
    if (ColorRainHandHelp* help = manager->gameObject().GetComponentInChildren<ColorRainHandHelp>(true))
        help->OnAnyDropClicked();
    engine::Destroy(&gameObject());
}

// The rect is relative to the board's own pivot, and adding the anchored position moves it into
// the parent's space: -300 with an anchored x of 50 gives -250. Without a board the result is 0,
// as in the other edge methods.
float ColorRainSpawner::BoardLeft() const {
    const engine::RectTransform* b = boardRectTransform.get();
    return b ? b->rect().x + b->anchoredPosition().x : 0;
}
float ColorRainSpawner::BoardWidth() const {
    return boardRectTransform ? boardRectTransform->rect().width : 0;
}
float ColorRainSpawner::BoardTop() const {
    const engine::RectTransform* b = boardRectTransform.get();
    return b ? b->rect().y + b->rect().height + b->anchoredPosition().y : 0;
}
float ColorRainSpawner::BoardBottom() const {
    const engine::RectTransform* b = boardRectTransform.get();
    return b ? b->rect().y + b->anchoredPosition().y : 0;
}

void ColorRainSpawner::OnEnable() {
    if (!running_) {
        running_ = true;
        untilNextSpawn_ = 0;  // the first check is made at once
    }
}

void ColorRainSpawner::OnDisable() {
    running_ = false;
}

// A positive delay arms a countdown that Update runs down, and a later positive delay replaces it.
// ResumeSpawning clears only the flag, so a countdown still running will pause spawning when it
// ends.
void ColorRainSpawner::PauseSpawning(float delay) {
    if (delay <= 0)
        isPaused = true;
    else
        pauseSpawnIn_ = delay;
}

void ColorRainSpawner::PauseFallingDrops(float delay) {
    if (delay <= 0)
        isFallingPaused = true;
    else
        pauseFallIn_ = delay;
}

void ColorRainSpawner::Update() {
    const float dt = engine::Time::deltaTime();
    // A negative value means no countdown is armed. Since the value stays below zero after it runs
    // out, the pause is set once and a later resume holds.
    if (pauseSpawnIn_ >= 0 && (pauseSpawnIn_ -= dt) < 0)
        isPaused = true;
    if (pauseFallIn_ >= 0 && (pauseFallIn_ -= dt) < 0)
        isFallingPaused = true;
    // The fall: each drop moves down until it has passed the removal line.
    const float removeAt = BoardBottom() - fallDistanceExtra;
    // Has to run before the loop, which dereferences every entry without a check.
    std::erase_if(drops_, [](const engine::Ref<ColorRainDrop>& d) { return !d || d->gameObject().pendingDestroy(); });
    for (const auto& drop : drops_) {
        engine::RectTransform* rect = drop->gameObject().rectTransform();
        if (!rect)
            continue;
        // Tested before the move and also while falling is paused. With the board's bottom at -300
        // and an extra of 80, a drop goes once it is at -380 or lower.
        if (rect->anchoredPosition().y <= removeAt) {
            engine::Destroy(&drop->gameObject());
            continue;
        }
        if (!isFallingPaused)
            rect->SetAnchoredPosition({rect->anchoredPosition().x, rect->anchoredPosition().y - kFallSpeed * dt});
    }
    if (!running_)
        return;
    untilNextSpawn_ -= dt;
    if (untilNextSpawn_ > 0)
        return;
    // Adding a second instead of setting it keeps the rhythm: an overshoot to -0.02 leaves 0.98 to
    // wait. The second is used up even while paused, so resuming brings no burst of missed drops.
    untilNextSpawn_ += 1.0f;
    ShapeColorManager* manager = ShapeColorManager::Instance.get();
    if (!isPaused && manager && manager->IsGameStarted())
        SpawnSingleDrop();
}

ColorRainDrop* ColorRainSpawner::SpawnSingleDrop() {
    engine::RectTransform* board = boardRectTransform.get();
    if (!board || dropConfigs.empty()) {
        engine::Log::Warning(kLabel, "SpawnSingleDrop: boardRectTransform or dropPrefab or dropConfigs is null");
        return nullptr;
    }
    // Drops become siblings of the board when its parent is a UI object, which is the space the
    // edge methods work in.
    engine::Transform* parent =
        board->parent() && board->parent()->gameObject().rectTransform() ? board->parent() : board;
    const ColorDropConfig& kind = dropConfigs[size_t(engine::Random::Range(0, int(dropConfigs.size())))];
    engine::GameObject& object = engine::GameObject::CreateUI("ColorRainDrop", parent);
    object.AddComponent<engine::Image>();
    auto& drop = object.AddComponent<ColorRainDrop>();
    engine::RectTransform* rect = object.rectTransform();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({72, 96});
    const float left = BoardLeft(), width = BoardWidth();
    // This random x stands when the game has not started, the image has no width or no pixel is
    // found.
    float x = engine::Random::Range(left, left + width);
    ShapeColorManager* manager = ShapeColorManager::Instance.get();
    if (manager && manager->IsGameStarted() && manager->GetImageSize().x > 0) {
        auto pixel = manager->picture.TryGetRandomUnfilledPixel();
        if (!pixel)
            pixel = manager->picture.TryGetRandomFillablePixel();
        // Only the pixel's column matters. For pixel 150 of an image 600 wide, over a board 300
        // wide with its left edge at -150, x is -150 + 300 * 150.5 / 600 = -74.75.
        if (pixel)
            x = left + width * std::clamp((pixel->x + 0.5f) / manager->GetImageSize().x, 0.0f, 1.0f);
    }
    rect->SetAnchoredPosition({x, BoardTop() + spawnYOffset});
    drop.Initialize(kind.art, kind.color, board, kind.name);
    drops_.push_back(&drop);
    return &drop;
}

// Clears the running flag, which only OnEnable sets again, so spawning stays off until then.
void ColorRainSpawner::StopSpawningAndClearDrops() {
    running_ = false;
    for (const auto& drop : drops_)
        if (drop)
            engine::Destroy(&drop->gameObject());
    drops_.clear();
}

}  // namespace ShapeColor
