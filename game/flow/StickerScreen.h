// The collection viewer "StickerScreen" (on the template's child "mainContainer"): a page each of toys, stamps
// and stickers; what the child has collected shows plain and comes first, the rest stays greyed; a drag swipes
// along the page and a tap on a collected item makes it sparkle.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"

class StickerScreen : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
  public:
    static inline engine::Ref<StickerScreen> Instance;

    std::string DefaultButtonOpen = "Sticker";  // "Toy", "Stamp" or "Sticker"
    engine::Ref<engine::GameObject> BtnContainer;
    engine::Ref<engine::GameObject> ScreenContainer;
    engine::Ref<engine::GameObject> ScreenDotContainer;
    std::string selectedButton;
    engine::Ref<engine::GameObject> _SelectedScreen;
    engine::Ref<engine::GameObject> _SelectedScreenDotObj;
    engine::Ref<engine::GameObject> badge;
    engine::Vector2 touchDownPos;
    int direction = 1;
    float _defaultContainerWidth = 950;
    float _lastSwipePos = 950;
    int currentPage = 1;

    // The look of a collected item, and whether an item has it.
    static void MarkCollected(engine::GameObject& item);
    static bool IsCollected(const engine::GameObject& item);
    // The lower bound of a page's x.
    static float LowerBound(const std::string& page);

    void ShowPage(const std::string& page);
    void OnPageButton(engine::GameObject* button);
    void OnCloseButton();
    // One swipe: 1 to the next part of the page, -1 to the previous.
    void Swipe(int towards);
    void LightDot(int number);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;

  private:
    void ShowRecords(const char* section, const char* record, const char* attribute, const std::string& prefix,
                     const std::string& page);
    engine::GameObject* Page(const std::string& page) const;
};

// The entrance of a page (items pop in one after another; the sticker page's one-time presentation of its newer
// stickers) and the answer of a collected item to a tap.
class GiftEntryAnimation : public engine::Component {
  public:
    float SpeedMultiplayer = 1;
    int NoofSoundsToplay = 0;
    void OnItemTapped(engine::GameObject* item);
    void Start() override;
    void OnDisable() override;

  private:
    engine::Routine Entrance();
    engine::Routine PopIn(int fromNumber, float delay);
};
