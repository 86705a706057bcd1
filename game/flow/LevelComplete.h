// The level-complete screen "LevelComplete", laid over the gameplay screen when a picture is finished: the
// picture on its board with a flash and a cheer, a copy flying into the gallery button, the first-use hint on that
// button, and the way out by Next or the back key.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/keyboard/Explicit_Selectable.h"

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
    // In keyboard mode: the close panel's navigator, and the board's entry in it while it is shown.
    engine::Ref<ExplicitKeyboardNavigation> objExplicitKeyboardNavigation;
    Explicit_Selectable objExplicit_Selectable;

    std::shared_ptr<const engine::AudioClip> GlitterSound;  // the picture's landing in the gallery button

    // The gate's reopening time when the first-use hint cannot show (as in the water-reveal mode).
    static constexpr float kGateOpensAt = 6.3f;
    // Where the gallery button hangs on this screen (its top-left corner from the middle of the top edge, clear of
    // the heading with the hint's hand under it), and the picture's flight to it.
    static constexpr engine::Vector2 kGalleryButtonAt{315, -57};
    static constexpr float kFlightSeconds = 0.7f;

    // True once Next was pressed or over the main menu; otherwise it leaves by itself and answers false.
    bool OnBackButton();
    void OnNextButtonClicked();
    void EnableArtGalleryButton();
    // The first-use hint; false when no hand could be shown.
    bool SpwanHelpContent();
    // The hint's end: the dimming goes.
    void EndHint();
    // The saved picture `imgName` of DirName as it is on disk now; none when it is missing or unreadable (logged).
    std::shared_ptr<engine::Texture2D> GetSpriteFromPersistantPath(const std::string& imgName) const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    engine::Routine MainSequence();
    // Shows the saved picture `imgName` on the board once its save has landed; `mode` names the outline laid
    // over the paint (none for a colour page, saved with its lines).
    engine::Routine ShowWhenSaved(std::string imgName, std::string mode);
    engine::Routine PlayClip();
    engine::Routine DisablelevelComplete();
    void StartFlyer();
    // The close panel's navigator when the panel is shown (none without a keyboard ring).
    static ExplicitKeyboardNavigation* CloseNavigator();
    // The board joins the close panel's ring between Undo and Next, and leaves it.
    void JoinFocusRing();
    void LeaveFocusRing();
    // The gallery button onto this screen at kGalleryButtonAt, and back onto its background.
    void LiftGalleryButton();
    void ReturnGalleryButton();
    // The middle of an object's rectangle in world space.
    static engine::Vector3 CentreOf(const engine::GameObject& object);
    std::string Mode() const;

    engine::ListenerId nextListener_ = 0;
    bool subscribed_ = false;
    engine::Ref<engine::GameObject> liftedFrom_;
    engine::Placement liftedPlacement_;
};
