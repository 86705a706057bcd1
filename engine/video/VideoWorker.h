// The decoding thread of one video player: opens the source, decodes the sound once, then decodes frames a few
// ahead of what is shown. The main thread takes frames by time. Destroying the worker stops and joins its
// thread, so it never outlives the player that owns it.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/video/VideoDecoder.h"

namespace engine {

class VideoWorker {
  public:
    struct Info {
        int width = 0, height = 0;
        double duration = 0, frameRate = 0;
        VideoAudio audio;  // empty without sound
    };
    struct Taken {
        bool frame = false;  // `out` holds the newest frame due
        bool end = false;    // every frame was taken and the video has ended
        std::string error;   // the video cannot go on
    };

    explicit VideoWorker(VideoDecoder::Source source);
    ~VideoWorker();
    VideoWorker(const VideoWorker&) = delete;
    VideoWorker& operator=(const VideoWorker&) = delete;

    // The source's facts once it is open; nullopt while opening. `error` is set when the open failed. With
    // `wait`, blocks until the open has finished.
    std::optional<Info> TakeInfo(bool wait, std::string& error);
    // Takes the frames due at `time` (seconds); the newest goes into `out`. With `wait`, first waits until the
    // decoder is past `time`, at its end or failed (a stalled decoder fails after a long ceiling).
    Taken TakeUpTo(double time, bool wait, VideoFrame& out);
    // Drops the decoded frames and starts again from the first one.
    void Rewind();
    // Seconds of the last frame decoded before the end; -1 while unknown.
    double lastFrameTime() const;

  private:
    void Run();

    static constexpr size_t kAhead = 4;  // frames decoded ahead of the one shown

    VideoDecoder::Source source_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool opened_ = false, infoTaken_ = false, stop_ = false, rewind_ = false, end_ = false;
    unsigned generation_ = 0;
    std::string error_;
    Info info_;
    std::deque<VideoFrame> frames_;
    double lastFrameTime_ = -1;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace engine
