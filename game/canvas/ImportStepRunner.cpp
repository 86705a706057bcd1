#include "game/canvas/ImportStepRunner.h"

void ImportStepRunner::Start(std::unique_ptr<engine::WorkerThread>& worker, const char* label, Step step) const {
    if (place_ == Place::OnWorkers)
        worker = std::make_unique<engine::WorkerThread>(label, std::move(step));
    else
        step({});
}
