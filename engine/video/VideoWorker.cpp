/*
 * Passes decoded frames from one decoding thread to the main thread through a short queue, with
 * one mutex over the shared state and one condition variable for both directions. Run opens the
 * source, publishes its facts and sound, then fills the queue up to kAhead, unlocking while it
 * decodes. The main thread calls TakeInfo until the facts arrive, then TakeUpTo with its playback
 * time; taking frames makes room and wakes the decoder. After the end or an error, Run sleeps
 * until a rewind or the destructor wakes it.
 */
#include "engine/video/VideoWorker.h"

#include <chrono>

namespace engine {
namespace {

// A decoder that has not answered in this long is taken as stuck (a frame takes milliseconds).
constexpr auto kStallCeiling = std::chrono::seconds(60);
// A video whose frames stop this much before its stated length is taken as cut off.
constexpr double kShortfallSeconds = 1.0;

}  // namespace

VideoWorker::VideoWorker(VideoDecoder::Source source) : source_(std::move(source)) {
    thread_ = std::thread([this] { Run(); });
}

VideoWorker::~VideoWorker() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so Run cannot test its condition, miss the change and then go to
        // sleep for good.
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void VideoWorker::Run() {
    auto opened = VideoDecoder::Open(source_);
    if (!opened) {
        std::lock_guard lock(mutex_);
        error_ = opened.error();
        opened_ = true;
        changed_.notify_all();
        return;
    }
    std::unique_ptr<VideoDecoder> decoder = std::move(opened).value();
    Info info;
    info.width = decoder->width();
    info.height = decoder->height();
    info.duration = decoder->duration();
    info.frameRate = decoder->frameRate();
    // The whole sound is decoded before opened_ is set, so TakeInfo reports nothing until then. A
    // sound that fails to decode fails the video too.
    auto audio = decoder->DecodeAudio();
    {
        std::lock_guard lock(mutex_);
        if (audio)
            info.audio = std::move(audio).value();
        else
            error_ = audio.error();
        info_ = std::move(info);
        opened_ = true;
    }
    changed_.notify_all();

    VideoFrame frame;
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stop_ || rewind_ || (!end_ && error_.empty() && frames_.size() < kAhead); });
        if (stop_)
            return;
        if (rewind_) {
            rewind_ = false;
            lock.unlock();
            Status rewound = decoder->Rewind();
            lock.lock();
            if (!rewound)
                error_ = rewound.error();
            continue;
        }
        // Noted before unlocking: if Rewind runs during Next, generation_ moves from 0 to 1, say,
        // and the old frame is dropped instead of entering the queue just cleared.
        const unsigned generation = generation_;
        lock.unlock();
        const VideoDecoder::Step step = decoder->Next(frame);
        lock.lock();
        if (generation != generation_)
            continue;  // a rewind came meanwhile: this frame belongs to the old pass
        switch (step) {
            case VideoDecoder::Step::Frame:
                lastFrameTime_ = frame.time;
                frames_.push_back(std::move(frame));
                frame = VideoFrame();
                break;
            case VideoDecoder::Step::End:
                // With a length of 10 s, a last frame at 8.5 s counts as cut off, while one at 9.2
                // s is accepted as the end.
                if (lastFrameTime_ < 0)
                    error_ = source_.label + ": no frame could be decoded";
                else if (info_.duration > 0 && lastFrameTime_ < info_.duration - kShortfallSeconds)
                    error_ = source_.label + ": the frames stop at " + std::to_string(lastFrameTime_) + " s of " +
                             std::to_string(info_.duration) + " s (cut off)";
                end_ = true;
                break;
            case VideoDecoder::Step::Error:
                error_ = decoder->error();
                break;
        }
        changed_.notify_all();
    }
}

std::optional<VideoWorker::Info> VideoWorker::TakeInfo(bool wait, std::string& error) {
    std::unique_lock lock(mutex_);
    if (wait && !changed_.wait_for(lock, kStallCeiling, [&] { return opened_; })) {
        error = source_.label + ": the video did not open in time";
        return std::nullopt;
    }
    if (!opened_)
        return std::nullopt;
    error = error_;
    if (!error_.empty() || infoTaken_)
        return infoTaken_ && error_.empty() ? std::optional<Info>(Info{}) : std::nullopt;
    infoTaken_ = true;
    // The move takes the sound samples away but leaves the plain numbers, and Run still reads
    // info_.duration at the end of the video.
    return std::move(info_);
}

VideoWorker::Taken VideoWorker::TakeUpTo(double time, bool wait, VideoFrame& out) {
    Taken taken;
    std::unique_lock lock(mutex_);
    const auto deadline = std::chrono::steady_clock::now() + kStallCeiling;
    for (;;) {
        bool took = false;
        // With frames at 0, 0.04 and 0.08 s and a time of 0.05, two are taken, `out` ends with the
        // one at 0.04, and the third stays queued. The small margin absorbs rounding in the summed
        // clock.
        while (!frames_.empty() && frames_.front().time <= time + 1e-6) {
            out = std::move(frames_.front());
            frames_.pop_front();
            took = true;
        }
        if (took) {
            taken.frame = true;
            changed_.notify_all();  // room for the decoder
        }
        if (!frames_.empty() || end_ || !error_.empty() || !wait)
            break;
        if (changed_.wait_until(lock, deadline) == std::cv_status::timeout) {
            error_ = source_.label + ": the decoder stopped answering";
            break;
        }
    }
    // An error is reported at once, even with frames still queued, while the end waits for an
    // empty queue. Nothing clears error_, so a failed worker stays failed after a rewind.
    taken.error = error_;
    taken.end = end_ && frames_.empty();
    return taken;
}

void VideoWorker::Rewind() {
    {
        std::lock_guard lock(mutex_);
        frames_.clear();
        end_ = false;
        rewind_ = true;
        ++generation_;
        if (error_.empty())
            lastFrameTime_ = -1;
    }
    changed_.notify_all();
}

double VideoWorker::lastFrameTime() const {
    std::lock_guard lock(mutex_);
    return lastFrameTime_;
}

}  // namespace engine
