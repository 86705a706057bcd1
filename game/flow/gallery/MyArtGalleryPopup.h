// The art gallery "ArtGalleryPopup": every finished picture as a card in a horizontal list, first the saved
// pictures of "ArtGallery", then the finished colour pages of "colorpages", then the closing card "ComingSoon".
// Cards come in groups of three (one left, two stacked right); the list scrolls towards its end when opened, and a
// tap on a card whose thumbnail has loaded opens the picture view "ArtGalleryDisplayImgae".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/keyboard/Explicit_Selectable.h"

class MyArtGalleryPopup : public engine::Component {
  public:
    static constexpr float kScrollPerCard = -288;  // the opening scroll's end, per card
    static constexpr float kScrollSeconds = 2;
    static constexpr float kCardPause = 0.02f;  // between two cards

    engine::Ref<engine::GameObject> Template;        // card template
    engine::Ref<engine::GameObject> ParentObj;       // the list content (its parent has the scroll view)
    engine::Ref<engine::GameObject> Template_other;  // the closing card's template
    std::string DirName;
    std::string ImageName;
    std::shared_ptr<const engine::AudioClip> LastClip;  // the music when the gallery opened
    std::vector<Explicit_Selectable> temp_ExplicitKeyboardNavigation;
    engine::Ref<engine::GameObject> btnClose;
    // Copies of the two templates are made by the screen template's builders (the widgets are built, not cloned).
    std::function<engine::GameObject&(engine::GameObject&content)> MakeCard, MakeClosingCard;

    // Anchored position of card `i` (1-based) from the cards already placed under the content.
    engine::Vector2 CardPosition(int i) const;
    void OnPhotoButtonPressed(engine::GameObject* button);
    void OnCloseButtonPressed(engine::GameObject* button);
    void OnScrollValueChange();
    void AddSelectableInListForNavigation();
    void RemoveFromSelectableList() { AddSelectableInListForNavigation(); }
    void ClearSelectableList();
    // The list is built and the opening scroll has been started (or there was nothing to scroll).
    bool built() const { return built_; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    engine::Routine Build();
    engine::GameObject* CreateCard(int i, const std::string& name, int total);
    engine::GameObject* AddClosingCard(int i);
    engine::Routine OpenPicture(engine::Ref<engine::GameObject> card);
    void ScrollEnded();
    bool built_ = false;
    int pictures_ = 0;  // cards of the folder "ArtGallery"
};
