// The stylus hint popup "StylusPopUp": one or two picture panels telling the child a pen can paint, with captions
// in the languages that have them; its static event says whether painting input may run (false while shown).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class StylusPopUp : public engine::Component {
  public:
    static inline engine::Event<bool> PopUpClosed;

    engine::Ref<engine::Image> ActualImage;  // the left panel's picture
    std::string left1, left2;                // its art for the water-colour brush set and for every other set
    engine::Ref<engine::GameObject> Text1, Text2, TitleText;
    engine::Ref<engine::GameObject> left, right;  // the two panels
    bool allowckick = true;

    // True for the upper-cased interface language codes that show captions.
    static bool HasCaptions(const std::string& languageCode);
    // Captions and panel sizes for `languageCode`; in "WaterWow" the left panel alone, centred.
    void ApplyLayout(const std::string& languageCode, const std::string& mode);
    // Bound to the close button: closes once, then opens the first-time new-content popup.
    void close(engine::GameObject* _transform);

    void OnEnable() override;
    void OnDisable() override;

  private:
    // The help hand draws on the layer above every screen: it waits hidden while the hint is up.
    engine::Ref<engine::GameObject> hiddenHand_;
};
