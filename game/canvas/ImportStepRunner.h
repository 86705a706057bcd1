// Where the steps of one picture's import (reading, then building) run, chosen once per picture: on the calling
// thread, or each on a worker thread of its own. The steps and the waits between them are then written once.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>

#include "engine/core/Routine.h"
#include "engine/core/Worker.h"

class ImportStepRunner {
  public:
    enum class Place { InPlace, OnWorkers };
    using Step = std::function<void(std::stop_token)>;

    explicit ImportStepRunner(Place place) : place_(place) {}

    // In place `step` runs to its end before this returns (with a stop token never asked to stop); on workers it
    // starts on a new thread named `label`, kept in `worker`.
    void Start(std::shared_ptr<engine::WorkerThread>& worker, const char* label, Step step) const;

    // Awaited after a step: in place nothing is left running, so it goes on at once (no frame passes); on workers
    // it waits, from the next frame, until `done` holds (`workers` being the work `done` waits on).
    struct WorkersWait {
        bool inPlace;
        engine::WaitUntil wait;
        bool await_ready() const noexcept { return inPlace; }
        void await_suspend(engine::Routine::Handle h) const { wait.await_suspend(h); }
        void await_resume() const noexcept {}
    };
    WorkersWait WaitForWorkers(std::function<bool()> done, engine::WaitUntil::Jobs workers) const {
        return {place_ == Place::InPlace, engine::WaitUntil(std::move(done), std::move(workers))};
    }

  private:
    Place place_;
};
