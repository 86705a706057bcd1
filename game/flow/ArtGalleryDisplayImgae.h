// The gallery's picture view "ArtGalleryDisplayImgae": one saved picture at full size with a close button and, for
// grown-ups, share and print. With touch both need a 3.5 s hold; in keyboard mode print is hidden and share goes
// through the grown-ups gate; on car displays both are hidden. Sharing and printing always use the saved PNG.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {
struct WritesLanded;
}

namespace engine {
class RawImage;
class Texture;
class Image;
}  // namespace engine

class ArtGalleryDisplayImgae : public engine::Component {
  public:
    static inline engine::Ref<ArtGalleryDisplayImgae> Instance;

    engine::Ref<engine::RawImage> image;  // the picture; its texture's name is the picture's name
    std::string DirName;                  // "ArtGallery" or "colorpages"
    std::string FilePath;                 // built before a share or a print
    engine::Ref<engine::GameObject> HoldContent;
    engine::Ref<engine::GameObject> btn_print;
    engine::Ref<engine::GameObject> btn_share;
    engine::Ref<engine::Image> img_share;
    bool keyboardNavigation = true;  // the view's keyboard navigation and pointer input

    // What the gallery hands over: the card's folder, the picture's name and its thumbnail; the view shows the
    // thumbnail at once and the picture full size from its file as soon as no save of it is on its way (the
    // thumbnail stays when the file cannot be read).
    void Show(const std::string& dirName, const std::string& pictureName, std::shared_ptr<engine::Texture> thumbnail);
    // The picture's file: data folder / DirName / name ".png"; empty for a name that is no plain file name.
    std::string PicturePath() const;

    void OnCloseButtonPressed(engine::GameObject* button);
    void OnPrintShareDownEvent();
    void OnPrintShareUpEvent();
    void OnPrintDownEvent();
    void OnPrintUpEvent();
    void OnShareButtonPressed(engine::GameObject* button);
    void OnPrintButtonPressed(engine::GameObject* button);
    void OnShareButtonAfterPassword();
    void OnPrintButtonAfterPassword();
    void SetKeyboardNavigation(bool on);
    // Puts the keyboard focus back on the view's first control.
    void SetSelectableObjectWithDelay();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine ShowWhenSaved(std::string path, std::string pictureName,
                                  std::shared_ptr<const game::WritesLanded> written);
    void ShowSaved(const std::string& path, const std::string& pictureName);
    engine::RoutineId showing_ = 0;

    void Share();
    void Print();
    void OpenGate(int pending);
};
