#include "game/modes/WorksheetSVGImporter.h"

#include "engine/platform/Log.h"

// The worksheet's camera, capture and fill record come with the colour-page screen; until then these only note
// that they were asked.
void WorksheetSVGImporter::ResetCam() {
    engine::Log::Info("WorksheetSVGImporter", "ResetCam");
}

void WorksheetSVGImporter::captureFinalImage() {
    engine::Log::Info("WorksheetSVGImporter", "captureFinalImage");
}

void WorksheetSVGImporter::WriteFilledDataToXML() {
    engine::Log::Info("WorksheetSVGImporter", "WriteFilledDataToXML");
}
