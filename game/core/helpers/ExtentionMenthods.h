// Small static helpers shared by the screen stack and many screens: resetting a template's rectangle, integer
// parsing, window open and close steps, and a per-thread random generator with an in-place shuffle.
#pragma once

#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class ExtentionMenthods {
  public:
    // The rectangle being reset (scratch).
    static inline engine::Ref<engine::RectTransform> thisRect;

    // Local position (0, 0, 0), scale 1, size delta (0, 0): a template anchored to stretch fills its parent.
    static void ResetRectTransform(engine::GameObject* obj);
    // The same at local position (0, 0, -700).
    static void ResetRectTransformFB(engine::GameObject* obj);

    // The decimal integer in `text`; 0 when `text` is not one (`defaultValueToReturn` is not what it returns).
    static int TryParseInt(std::string_view text, int defaultValueToReturn);

    // Runs the open step of the window's transition; false when it has none.
    static bool OnWindowSpawned(engine::GameObject* window);
    // Runs the close step of the window's transition and pops the screen stack; false when it has none.
    static bool OnWindowDepawned(engine::GameObject* window);

    class ThreadSafeRandom {
      public:
        // The calling thread's generator, seeded on first use from the uptime in milliseconds and the thread.
        static std::mt19937& ThisThreadsRandom();
    };

    // Shuffles in place; every order is equally likely.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::mt19937& random = ThreadSafeRandom::ThisThreadsRandom();
        size_t n = list.size();
        while (n > 1) {
            size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(random);
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }
};
