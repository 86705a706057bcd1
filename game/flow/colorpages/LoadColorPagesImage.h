// A colour-page card's thumbnail, loaded when the card comes into view: the child's saved page
// "colorpages/<name>.png" when there is one, else the page's outline drawn at the card's size. A save of the page
// still on its way is not waited for: the card shows the outline and reads the page once the save lands.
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
class Image;
}  // namespace engine

class LoadColorPagesImage : public engine::Component {
  public:
    std::string DirName;  // "colorpages"
    engine::Ref<engine::RawImage> Img_Picture;
    engine::Ref<engine::Image> Outline;  // the built-in picture, shown while there is no saved page
    engine::Ref<engine::GameObject> Loading;

    // The saved page of this card, empty when the card's name is not a plain file name.
    std::string IsImgExistInPersistantPath() const;
    // Loads the thumbnail now, or once a save of the page on its way has landed; true when the saved page was
    // shown.
    bool LoadimageFromPath();
    bool loaded() const { return loaded_; }
    bool waitingForSave() const { return waiting_ != 0; }

    void Start() override;
    // Switching the card off drops its wait; coming into view again starts it anew.
    void OnDisable() override;

  private:
    engine::Routine ReadWhenSaved(std::string saved, std::shared_ptr<const game::WritesLanded> signal);
    void ReadSaved(const std::string& saved);
    bool loaded_ = false;
    engine::RoutineId waiting_ = 0;
};
