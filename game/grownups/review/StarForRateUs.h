// The star row of the rating popup: the stars under the finger light up, and 2 s after the finger leaves the
// row tells its listeners how many are lit.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class StarForRateUs : public engine::Component {
  public:
    static constexpr float kChoiceWait = 2.0f;
    static inline engine::Ref<StarForRateUs> Instance;
    static inline engine::Event<int> OnClickEvent;

    int curr_Star = 0;
    bool isdown = false;
    std::vector<engine::Ref<engine::GameObject>> starContainer;  // "star_1" .. "star_5", each with its "Filled"

    // The finger is over star `n` (1 to 5): the stars up to it light, a pending choice waits again.
    void OnStarEntered(int n);
    void OnPointerDown();
    // The finger left the screen: the lit stars count as the choice 2 s later.
    void OnPointerUp();
    // A star's number from its name ("star_3" or "3"); 0 for anything else.
    static int StarNumber(const std::string& name);

    void Awake() override;
    void OnDestroy() override;
};
