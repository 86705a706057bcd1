// Reads a video file or bytes through FFmpeg: the first video stream as RGBA frames (bottom row first, as
// textures hold them) with their times, and the first audio stream as 16-bit PCM. Not thread-safe: one
// thread uses a decoder at a time (the video player's worker).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/render/PixelBuffer.h"

namespace engine {

struct VideoFrame {
    double time = 0;  // seconds from the start, when the frame is shown
    int width = 0, height = 0;
    PixelBuffer pixels;  // bottom row first
};

struct VideoAudio {
    int channels = 0;  // 1 or 2
    int frequency = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

class VideoDecoder {
  public:
    // Where the encoded video is: a file, or bytes shared with whoever holds them (a bundle asset).
    struct Source {
        std::filesystem::path file;
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
        std::string label;  // names the video in error texts
    };

    // Opens the source and its decoders. Fails for a missing file, bytes that are no video, or a video stream
    // no decoder here reads. The largest side taken is 4096 pixels.
    static Result<std::unique_ptr<VideoDecoder>> Open(const Source& source);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Seconds, from the container (or the stream) header; 0 when neither says.
    double duration() const { return duration_; }
    double frameRate() const { return frameRate_; }
    bool hasAudio() const { return audioStream_ >= 0; }

    enum class Step { Frame, End, Error };
    // Decodes the next frame into `out` (its pixel buffer is reused). End after the last frame; Error with the
    // reason in error() for data the decoder cannot read.
    Step Next(VideoFrame& out);
    // Back to the first frame.
    Status Rewind();
    // Decodes the whole audio stream (empty without one); uses a reader of its own, so video reading goes on
    // where it was.
    Result<VideoAudio> DecodeAudio();

    const std::string& error() const { return error_; }

  private:
    struct Reader;
    VideoDecoder() = default;
    Step Fail(const std::string& what, int code);

    Source source_;
    std::unique_ptr<Reader> video_;
    int videoStream_ = -1, audioStream_ = -1;
    int width_ = 0, height_ = 0;
    double duration_ = 0, frameRate_ = 0;
    double lastTime_ = -1;
    bool draining_ = false;
    std::string error_;
};

}  // namespace engine
