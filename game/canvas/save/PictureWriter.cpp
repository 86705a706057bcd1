/*
 * Hands pictures from the calling thread to one worker thread. The Submit calls build a Job, queue
 * it under mutex_ and signal wake_; Run takes the front job, encodes and writes it with the mutex
 * released, then reports through the ticket and signals idle_, on which WaitFor and Drain sleep.
 * The queue, busy_, running_ and stopping_ are guarded by mutex_, while a ticket is published
 * without it, through its atomic flag.
 */
#include "game/canvas/save/PictureWriter.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/render/ImageCodec.h"

namespace picturesave {

PictureWriter& PictureWriter::Shared() {
    // Never destroyed: its thread must not outlive the encoder's and file helpers' own statics at exit, so the
    // savers drain it when they go (and at quit) instead.
    static PictureWriter* writer = new PictureWriter;
    return *writer;
}

PictureWriter::PictureWriter() : thread_([this] { Run(); }) {}

// The flag is set under the mutex so that Run cannot check its condition, miss the change and then
// sleep through the signal. The join lasts until the queue is written out.
PictureWriter::~PictureWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

std::shared_ptr<WriteTicket> PictureWriter::Submit(std::string path, int width, int height,
                                                   std::vector<engine::Color32> pixels) {
    auto ticket = std::make_shared<WriteTicket>();
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::move(path),
                          {},
                          Format::Png,
                          width,
                          height,
                          std::make_shared<const std::vector<engine::Color32>>(std::move(pixels)),
                          ticket});
    }
    wake_.notify_one();
    return ticket;
}

std::shared_ptr<WriteTicket> PictureWriter::SubmitCopies(std::vector<std::string> paths, Format format, int width,
                                                         int height, std::vector<engine::Color32> pixels) {
    return SubmitCopies(std::move(paths), format, width, height,
                        std::make_shared<const std::vector<engine::Color32>>(std::move(pixels)));
}

std::shared_ptr<WriteTicket> PictureWriter::SubmitCopies(std::vector<std::string> paths, Format format, int width,
                                                         int height,
                                                         std::shared_ptr<const std::vector<engine::Color32>> pixels) {
    auto ticket = std::make_shared<WriteTicket>();
    if (paths.empty()) {
        ticket->result = engine::Status::Fail("no path to write the picture to");
        // The result is in place before the release store, so a thread that sees `finished` with
        // an acquire load also sees the failure.
        ticket->finished.store(true, std::memory_order_release);
        return ticket;
    }
    // Paths a, b, c become path a with copies b and c; the empty list has to be turned away first,
    // as front() needs an element.
    std::string first = std::move(paths.front());
    paths.erase(paths.begin());
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::move(first), std::move(paths), format, width, height, std::move(pixels), ticket});
    }
    wake_.notify_one();
    return ticket;
}

bool PictureWriter::Pending(const std::string& path) const {
    if (busy_ && running_ == path)
        return true;
    for (const Job& job : queue_)
        if (job.path == path || std::find(job.copies.begin(), job.copies.end(), path) != job.copies.end())
            return true;
    return false;
}

void PictureWriter::WaitFor(const std::string& path) {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return !Pending(path); });
}

void PictureWriter::Drain() {
    std::unique_lock lock(mutex_);
    // An empty queue alone is not enough: Run pops a job before writing it, and busy_ covers that
    // stretch.
    idle_.wait(lock, [&] { return queue_.empty() && !busy_; });
}

engine::Status PictureWriter::Write(const Job& job) {
    // The encoders read width x height pixels: a picture of another size is refused rather than read past.
    if (job.width <= 0 || job.height <= 0 || !job.pixels ||
        job.pixels->size() != static_cast<std::size_t>(job.width) * static_cast<std::size_t>(job.height))
        return engine::Status::Fail("the picture's pixels do not match its size of " + std::to_string(job.width) +
                                    " x " + std::to_string(job.height));
    const engine::Color32* pixels = job.pixels->data();
    auto bytes = job.format == Format::Jpeg ? engine::ImageCodec::EncodeJpeg(job.width, job.height, pixels)
                                            : engine::ImageCodec::EncodePng(job.width, job.height, pixels);
    if (!bytes)
        return engine::Status::Fail("the picture did not encode: " + bytes.error());
    // A lone path goes straight to the file write; folders are made in the loop below, for jobs
    // with copies.
    if (job.copies.empty())
        return engine::WriteFileAtomic(job.path, *bytes);
    std::vector<const std::string*> paths{&job.path};
    for (const std::string& copy : job.copies)
        paths.push_back(&copy);
    for (const std::string* path : paths) {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(*path).parent_path(), error);
        // Paths written before the failing one keep their new file, and those after it are not
        // tried.
        if (engine::Status written = engine::WriteFileAtomic(*path, *bytes); !written)
            return written;
    }
    return engine::Status::Ok();
}

void PictureWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Stopping still writes what was handed in: quitting must not lose a picture.
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        // The wait ended with nothing queued, so stopping_ is set and the thread can end.
        if (queue_.empty())
            return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        running_ = job.path;
        lock.unlock();

        job.ticket->result = Write(job);
        job.ticket->finished.store(true, std::memory_order_release);

        lock.lock();
        // Cleared after the ticket is finished, so a thread back from Drain finds the results of
        // the writes it waited for. All waiters are woken, as they wait for different conditions.
        busy_ = false;
        running_.clear();
        idle_.notify_all();
    }
}

}  // namespace picturesave
