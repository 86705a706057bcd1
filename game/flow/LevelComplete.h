// The level-complete screen "LevelComplete", laid over the gameplay screen when a picture is finished: the
// picture on its board with a flash and a cheer, a copy flying into the gallery button, the first-use hint on that
// button, and the way out by Next or the back key.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"

class CanvasController;

class LevelComplete : public engine::Component {
  public:
    engine::Ref<engine::RawImage> RegionImg;
    std::string DirName;
    engine::Ref<CanvasController> MyCanvas;
    engine::Ref<engine::GameObject> MainBoard;
    engine::Ref<engine::GameObject> objPictureCompleted;  // the frame copied for the flight; has a child "Image"
    engine::Ref<engine::GameObject> ArtGalleryButton;
    engine::Ref<engine::GameObject> Flash;
    engine::Ref<engine::GameObject> Black_Bg;
    bool IsNextClicked = false;

    // The gate's reopening time when the first-use hint cannot show (as in the water-reveal mode).
    static constexpr float kGateOpensAt = 6.3f;

    // True once Next was pressed or over the main menu; otherwise it leaves by itself and answers false.
    bool OnBackButton();
    void OnNextButtonClicked();
    void EnableArtGalleryButton();
    // The first-use hint; false when no hand could be shown.
    bool SpwanHelpContent();
    // The hint's end: the dimming goes and the gallery button returns to its background.
    void EndHint();
    std::shared_ptr<engine::Texture2D> GetSpriteFromPersistantPath(const std::string& imgName) const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    engine::Routine MainSequence();
    engine::Routine PlayClip();
    engine::Routine DisablelevelComplete();
    void StartFlyer();
    std::string Mode() const;

    engine::ListenerId nextListener_ = 0;
    bool subscribed_ = false;
    engine::Ref<engine::GameObject> liftedFrom_;
};
