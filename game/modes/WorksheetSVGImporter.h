// The colour-page builder of the worksheet screen; here, what the central controller's colour-page close asks of it.
#pragma once

#include "engine/core/Component.h"

class WorksheetSVGImporter : public engine::Component {
  public:
    // Resets the worksheet camera to its unzoomed view.
    void ResetCam();
    // Saves the worksheet camera's image of the open page and its completion flags.
    void captureFinalImage();
    // Writes the open page's fill record.
    void WriteFilledDataToXML();
};
