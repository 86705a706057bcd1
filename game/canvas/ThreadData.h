// What each import worker thread of the painting canvas is handed: the importer of the current picture, shared so
// that it outlives a worker that is still stopping.
#pragma once

#include <memory>

#include "game/vector/import/VectrineImporter.h"

struct ThreadData {
    std::shared_ptr<PinseloPro::Vectrine::VectrineImporter> _Importer;
};
