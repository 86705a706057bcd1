// The delete confirmation "ConfirmationPopup": asks yes or no before something is deleted. Its caller object says
// what Yes deletes: the chooser ("SelectPicturePopup") its ticked drawings, the settings row ("ClearArtGallery")
// the whole art gallery, and no caller the free or glow drawing open on the gameplay screen. The opener sets the
// two texts by their ids.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/controller/ImageData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class CanvasController;

class ClaerGalleryConfirmationPopup : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Obj;  // the caller; its name selects what Yes does
    engine::Ref<engine::Text> txt_header;
    engine::Ref<engine::Text> txt_desc;
    std::string DirName;  // "BlankSheet" or "GlowMode", from the mode 0.2 s after the popup starts
    engine::Ref<engine::Image> backBg;
    engine::Ref<CanvasController> canvas;
    bool IsYesButtonCliked = false;  // Yes deleted the open drawing

    // Sets the header and the question by their text ids.
    void SetTexts(const std::string& headerId, const std::string& questionId);
    void onYesButtonClicked(engine::GameObject* button);
    void onNoButtonClicked(engine::GameObject* button);
    void onYesButton();
    void onNoButton();
    // After Yes deleted the open drawing it leaves for the main menu by itself (false); otherwise the popup is
    // simply closed (true).
    bool OnBackButton();
    // Removes the first record named `name`.
    static void RemoveImageFromList(std::vector<ImageData>& list, const std::string& name);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // A pressed answer: the gate, click and bounce, then `answer` 0.3 s later (a delayed call named `method`).
    void Answer(engine::GameObject* button, const char* method, void (ClaerGalleryConfirmationPopup::*answer)());
    void ClearGallery();
    void DeleteOpenDrawing();
};
