/*
 * Lights the row up to the star entered and turns the lit number into one delayed OnClickEvent;
 * each entry or release cancels the pending "Choose", so quick changes end in a single choice.
 */
#include "game/grownups/review/StarForRateUs.h"

#include <string>

#include "engine/core/Transform.h"

void StarForRateUs::Awake() {
    if (!Instance)
        Instance = this;
}

void StarForRateUs::OnDestroy() {
    // Only the registered row clears Instance, so destroying a second row leaves the first
    // registered.
    if (Instance.get() == this)
        Instance = nullptr;
}

int StarForRateUs::StarNumber(const std::string& name) {
    const std::string digits = name.rfind("star_", 0) == 0 ? name.substr(5) : name;
    // Exactly one digit is accepted: "star_3" gives 3, while "star_10" leaves "10" and gives 0.
    if (digits.size() != 1 || digits[0] < '1' || digits[0] > '5')
        return 0;
    return digits[0] - '0';
}

void StarForRateUs::OnStarEntered(int n) {
    isdown = true;
    curr_Star = n;
    CancelInvoke("Choose");
    // Indexes start at 0, so n = 3 lights indexes 0 to 2 and darkens 3 and 4.
    for (std::size_t i = 0; i < starContainer.size(); ++i)
        if (engine::GameObject* star = starContainer[i].get())
            if (engine::Transform* filled = star->transform().Find("Filled"))
                filled->gameObject().SetActive(static_cast<int>(i) < n);
}

void StarForRateUs::OnPointerDown() {
    isdown = true;
}

void StarForRateUs::OnPointerUp() {
    isdown = false;
    CancelInvoke("Choose");
    Invoke("Choose", kChoiceWait, [this] { OnClickEvent.Invoke(curr_Star); });
}
