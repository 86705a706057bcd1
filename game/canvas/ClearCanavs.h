// The small popup beside the close panel that offers to clear a water-reveal picture finished before and start it
// afresh: its delete button clears the canvas and the picture's saved files (the cleared canvas is saved after its
// next render), its close button only removes the popup.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CanvasController;

class ClearCanavs : public engine::Component {
  public:
    static inline engine::Ref<ClearCanavs> Instance;
    static constexpr const char* kTemplate = "Prefabs/UIScreens/ClearImageContent";

    engine::Ref<engine::GameObject> btnDelete;  // "btn-delete"
    engine::Ref<engine::GameObject> btnClose;   // "btn-close"

    void OnClearbutton(engine::GameObject* pressed);
    void OnCloseButtonpressed(engine::GameObject* pressed);
    // Closes the popup.
    void DisbleContent();

    // Clears the water-reveal picture on `canvas` and starts it afresh: the paint is cleared, its files in
    // "WaterWowCompleteMode" and "WaterWowMode" go, and its progress record is marked as reset.
    static void DeleteImageFromPath(CanvasController& canvas);

    void Awake() override;
    void OnDestroy() override;
};
