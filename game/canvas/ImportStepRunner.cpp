/*
 * Moves the step into a new worker, or calls it directly and leaves `worker` untouched.
 */
#include "game/canvas/ImportStepRunner.h"

void ImportStepRunner::Start(std::shared_ptr<engine::WorkerThread>& worker, const char* label, Step step) const {
    if (place_ == Place::OnWorkers)
        worker = std::make_shared<engine::WorkerThread>(label, std::move(step));
    else
        step({});
}
