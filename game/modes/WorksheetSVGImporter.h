// The colour-page builder: loads a page's two pictures into a WorksheetPage, restores its saved fills, shows it
// in the mode screen's view, and saves it as "colorpages/<name>.png" and the fill record "colorpages/<name>.xml".
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Result.h"
#include "game/modes/worksheet/WorksheetCamera.h"
#include "game/modes/worksheet/WorksheetPage.h"

namespace engine {
class RawImage;
class Texture2D;
}  // namespace engine

class WorksheetSVGImporter : public engine::Component {
  public:
    static inline engine::Ref<WorksheetSVGImporter> Instance;

    game::WorksheetPage page;
    game::WorksheetCamera cam;
    engine::Ref<engine::RawImage> Image;  // the mode screen's view
    std::string pageName;
    std::string currentImageXMLPath;  // relative to the data folder

    void Awake() override;
    void OnDestroy() override;

    // Reads the record and builds the page from "ZumpoWorksheetSVG/<name>_1.svg" and "<name>.svg". A name that is
    // not a plain file name, or a missing colour-coded picture, is logged and leaves the page without parts.
    engine::Status LoadSVG(const std::string& nameOfSVG);
    // The same from the two pictures' text (none: missing), over the page and fill record in `page` now: the
    // parts, the outline, the recorded fills replayed, the view redrawn once.
    engine::Status BuildPage(const std::optional<std::string>& coded, const std::optional<std::string>& outline);
    bool loaded() const { return loaded_; }

    // The unzoomed view.
    void ResetCam();
    bool IsLevelCompleted() const { return page.IsLevelCompleted(); }
    // Keeps the page's completion state and returns its picture (the view's texture); the picture's file is written
    // atomically on the file writer's worker.
    std::shared_ptr<engine::Texture2D> captureFinalImage();
    // The fill record, encrypted here, written in one atomic write on the file writer's worker. Fails, logged, when the
    // record cannot be made ready; a failed write is logged by the worker.
    engine::Status WriteFilledDataToXML();

    // A tap's fill; shows the page again when something was filled.
    int Fill(engine::Color tapped, FillType type, const game::PatternGrid* pattern, engine::Color newColour,
             const std::string& textureName);
    // The page as shown, redrawn into the view's texture; the view's window follows the camera.
    void Refresh();
    void ApplyCamera();

    // A pattern texture's grid, rendered once per name ("Texture/Pattern/<Mode>/<name>"); none when missing.
    static const game::PatternGrid* PatternFor(const std::string& resourcePath);

  private:
    void RestoreFills();

    bool loaded_ = false;
    std::shared_ptr<engine::Texture2D> viewTexture_;
};
