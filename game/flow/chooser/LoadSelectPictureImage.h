// A chooser card's thumbnail loader: once the card scrolls into view it shows the child's saved painting of the
// picture when there is one, else the picture itself drawn at the card's size; an unreadable source keeps the
// template's picture, with a logged line.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class RawImage;
}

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
    // Loads the thumbnail now (the card's name is the picture's); true when something was shown.
    bool LoadNow();
    bool loaded() const { return loaded_; }

    void Start() override;

  private:
    bool loaded_ = false;
};
