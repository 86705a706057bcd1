// How one picture's import ended, as the painting canvas and the picture tool read it.
#pragma once

namespace PinseloPro::Vectrine {

enum class ImportResult {
    Pending,    // still reading or building, or the mesh is not made yet
    Done,       // the mesh exists
    Failed,     // a step failed; the importer's failure() says why
    Cancelled,  // stopped by its caller; whatever it made was discarded
};

const char* ToString(ImportResult result);

}  // namespace PinseloPro::Vectrine
