/*
 * Implements independent helpers for screens: they reset rectangles, parse integers, drive a
 * window's transition and supply a random generator. Bad input gives a quiet result (nothing done,
 * 0 or false) rather than an error.
 */
#include "game/core/helpers/ExtentionMenthods.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include "engine/core/Random.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/screens/StackManager.h"

namespace {

// Shared by both public resets, which differ only in z. An object without a RectTransform still
// gets its position and scale, and thisRect is then null.
void ResetRect(engine::GameObject* obj, engine::Vector3 position) {
    if (!obj)
        return;
    engine::Transform& t = obj->transform();
    ExtentionMenthods::thisRect = t.asRect();
    t.SetLocalPosition(position);
    t.SetLocalScale(engine::Vector3::one());
    if (engine::RectTransform* rect = t.asRect())
        rect->SetSizeDelta({0, 0});
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

void ExtentionMenthods::ResetRectTransform(engine::GameObject* obj) {
    ResetRect(obj, {0, 0, 0});
}

void ExtentionMenthods::ResetRectTransformFB(engine::GameObject* obj) {
    ResetRect(obj, {0, 0, -700});
}

int ExtentionMenthods::TryParseInt(std::string_view text, int /*defaultValueToReturn*/) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    // from_chars rejects a leading plus, so it is dropped here: "+5" gives 5. In "+-5" it stays,
    // so that the text fails instead of reading as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: " 42 " gives 42 after trimming, while "12a", an empty text
    // and a number too large for int all give 0.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return 0;
    return value;
}

bool ExtentionMenthods::OnWindowSpawned(engine::GameObject* window) {
    auto* transition = window ? window->GetComponent<WindowTransition>() : nullptr;
    if (!transition)
        return false;
    transition->OnSpawn();
    return true;
}

bool ExtentionMenthods::OnWindowDepawned(engine::GameObject* window) {
    auto* transition = window ? window->GetComponent<WindowTransition>() : nullptr;
    if (!transition)
        return false;
    // The close step runs before the pop. A window without a transition has already returned, so
    // the stack is left untouched for it.
    transition->OnDespawn();
    if (StackManager* stack = StackManager::Instance.get())
        stack->PopScreeen();
    return true;
}

std::mt19937& ExtentionMenthods::ThreadSafeRandom::ThisThreadsRandom() {
    // A seeded run (--seed, and every headless run) shuffles the same way each time.
    if (engine::Random::sharedSeed())
        return engine::Random::Generator();
    // The lambda runs once per thread. Adding the thread's hash helps threads that start in the
    // same millisecond to get different seeds.
    thread_local std::mt19937 generator([] {
        auto uptime =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
        auto thread = static_cast<std::uint32_t>(std::hash<std::thread::id>{}(std::this_thread::get_id()));
        // Wraps in 32-bit arithmetic on purpose.
        return static_cast<std::uint32_t>(static_cast<std::uint32_t>(uptime.count()) * 31u + thread);
    }());
    return generator;
}
