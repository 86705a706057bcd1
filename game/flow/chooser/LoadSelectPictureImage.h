// A chooser card's thumbnail loader: once the card scrolls into view it shows the child's saved painting of the
// picture when there is one, else the picture itself drawn at the card's size; an unreadable source keeps the
// template's picture, with a logged line. A saved painting is read and shrunk to the card on a worker thread, its
// outline rendered on the art service's workers: the main thread only lays the lines over the paint. The picture
// itself comes from the thumbnail cache: from memory, else read from its disk copy or rendered at the card's size on
// a worker thread.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/flow/chooser/ThumbnailCache.h"

namespace engine {
class RawImage;
class Texture2D;
}  // namespace engine

class LoadSelectPictureImage : public engine::Component {
  public:
    std::string DirName;  // the mode's folder of saved paintings ("OtherMode", "BlankSheet", ...)
    std::string Mode;     // the mode whose picture the card stands for
    engine::Ref<engine::RawImage> Img_Picture;
    engine::Ref<engine::GameObject> Loading;

    // The saved painting's file of this card; empty when the card's name is not a plain file name.
    std::string SavedPicturePath() const;
    // The built-in art path of the picture (no extension), empty when there is none.
    std::string PictureArtPath() const;
    // The saved painting's thumbnail width: the painting halved, about the card's pixel width at 1280 x 800.
    static constexpr int kThumbnailWidth = 445;

    // Starts loading the thumbnail (the card's name is the picture's); true when something was shown at once. A
    // saved painting, or a picture not rendered at the card's size yet, shows once it is ready (see loaded()).
    bool LoadNow();
    bool loaded() const { return loaded_; }
    bool reading() const { return reading_ != 0 || rendering_ != 0; }

    void Start() override;

  private:
    engine::Routine ReadSaved(std::string path);
    // The picture itself (no saved painting, or one that cannot be read), made off the main thread unless the
    // cache holds it; then the spinner goes.
    void ShowPicture();
    engine::Routine MakeThumbnail(game::ThumbnailCache::Key key, std::string svgText);
    void ShowThumbnail(std::shared_ptr<engine::Texture2D> texture);
    void HideSpinner();
    bool loaded_ = false;
    engine::RoutineId reading_ = 0;    // the saved painting's read
    engine::RoutineId rendering_ = 0;  // the picture's disk read or render
};
