// The colour-pages chooser "SelectPictureZumpoPages": a scrolling grid of tilted cards, unfinished pages first,
// twelve cards a page; a card tap hands the page to the central controller, which opens it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/controller/ImageData.h"
#include "game/flow/chooser/ChooserPaging.h"

namespace engine {
class AudioClip;
class Text;
}  // namespace engine

class SelectPictureColorPagesPopup : public engine::Component {
  public:
    static inline engine::Ref<SelectPictureColorPagesPopup> Instance;

    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::GameObject> ScrollContent;
    engine::Ref<engine::GameObject> ArtGalleryButton;
    engine::Ref<engine::Text> titletxt;
    std::shared_ptr<const engine::AudioClip> ClickedSound;
    std::string DirName;
    int j = 0;
    std::vector<ImageData> _MainDataList;
    game::chooser::Paging paging;
    bool isLoadingGame = false;
    bool IsAnimCalled = false;

    // The pages that get a card, in the order shown: unfinished before finished, list order among equals.
    static std::vector<ImageData> OrderPages(const std::vector<ImageData>& list);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Routine StartMode();
    // Builds the next page of cards; the first call (with a list) orders and keeps the list.
    engine::Routine FillPictureListData(std::vector<ImageData> list, bool first);
    void SetContent(int index, const std::vector<ImageData>& list);
    void ObserveScreenOnScroll();
    void OnPictureButtonClick(engine::GameObject* button);
    void OnCloseButtonPressed(engine::GameObject* button);
    void ClosePopup();
    bool OnBackButton();
    // The mascot's pointing gesture and the gameplay close switch belong to the gameplay screen; not here yet.
    void CallLionSpineAnimation() {}
    void DisableLionCanvas() {}
};
