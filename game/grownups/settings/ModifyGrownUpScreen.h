// The popup "ModifyGrownUpScreen": which question the grown-ups gate asks on this device (number words, addition,
// subtraction or multiplication), with an example of the chosen kind.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class ModifyGrownUpScreen : public engine::Component {
  public:
    engine::Ref<engine::Toggle> defaultoption, add, sub, mul;
    engine::Ref<engine::GameObject> DefaultPanel, NewPanel;
    engine::Ref<engine::Text> mainDefaultText, childDefaultText, Numbers, numbersChild;
    std::vector<std::string> partPass{"txt_digit_One", "txt_digit_Two", "txt_digit_Three", "txt_digit_Four"};
    std::string systemLanguage = "EN";
    bool playaudio = false;

    // The arithmetic example of a question type ("3 - 1 =" for subtraction); "" for number words.
    static std::string Example(int type);
    // The device-language line in brackets; nothing when the device language has no texts.
    static std::string DeviceLine(const std::vector<std::string>& words);

    void onDefaultSelect(bool isOn);
    void onAddSelect(bool isOn);
    void onSubSelect(bool isOn);
    void onMulSelect(bool isOn);
    void onCloseButtonClick(engine::GameObject* button);

    void OnEnable() override;

  private:
    void Select(int type, bool isOn);
    void ChoosePanel();
};
