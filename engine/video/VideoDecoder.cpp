/*
 * Decodes a video from a file or from bytes in memory through FFmpeg, giving RGBA pictures one at
 * a time and the whole audio track in one go. Open builds a Reader for the video stream and
 * records size, length and frame rate; Next then pulls frames through Reader::Receive, converts
 * them and stamps them with seconds from the start. Rewind returns that same Reader to the
 * beginning. DecodeAudio opens a second Reader on the kept source, so it does not disturb the
 * position of the video.
 */
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

// Limits each side of the picture. At the limit one RGBA picture takes 4096 * 4096 * 4 = 67108864
// bytes, which still fits an int.
constexpr int kMaxSide = 4096;
constexpr int kIoBuffer = 64 * 1024;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}

// Reading encoded bytes held in memory.
struct MemoryCursor {
    // Shared ownership keeps the bytes alive for as long as a Reader may still read them.
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::int64_t at = 0;

    static int Read(void* opaque, std::uint8_t* buffer, int size) {
        auto* self = static_cast<MemoryCursor*>(opaque);
        const auto total = static_cast<std::int64_t>(self->bytes->size());
        const std::int64_t n = std::min<std::int64_t>(size, total - self->at);
        // FFmpeg expects AVERROR_EOF at the end, not a count of 0. With 100000 bytes and requests
        // of 65536, the first read gives 65536, the second 34464 and the third the end.
        if (n <= 0)
            return AVERROR_EOF;
        std::memcpy(buffer, self->bytes->data() + self->at, static_cast<size_t>(n));
        self->at += n;
        return static_cast<int>(n);
    }
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto* self = static_cast<MemoryCursor*>(opaque);
        const auto total = static_cast<std::int64_t>(self->bytes->size());
        // With AVSEEK_SIZE FFmpeg only asks for the total size, so the position must not move.
        if (whence & AVSEEK_SIZE)
            return total;
        std::int64_t to = offset;
        switch (whence & ~AVSEEK_FORCE) {
            case SEEK_CUR:
                to = self->at + offset;
                break;
            case SEEK_END:
                to = total + offset;
                break;
            default:
                break;
        }
        // A position equal to the total is allowed: it is the end, where the next Read reports
        // AVERROR_EOF.
        if (to < 0 || to > total)
            return AVERROR(EINVAL);
        self->at = to;
        return to;
    }
};

}  // namespace

// One open reading of the source: the container, one stream's decoder and the conversion of its output.
struct VideoDecoder::Reader {
    // FFmpeg keeps the address of this cursor while the container is open, so a Reader must not be
    // moved or copied after OpenContainer.
    MemoryCursor cursor;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scale = nullptr;
    SwrContext* resample = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int stream = -1;

    ~Reader() {
        // Runs after a half-finished opening too: these FFmpeg free functions accept null, and
        // `io` is tested by hand.
        sws_freeContext(scale);
        swr_free(&resample);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        // FFmpeg does not free an I/O context supplied by the caller, so it is released here,
        // after the container that reads through it is closed. The buffer is taken from `io` and
        // not remembered from the allocation, because FFmpeg may have replaced it.
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }

    // Opens the container; the error text names what failed.
    Status OpenContainer(const Source& source) {
        format = avformat_alloc_context();
        if (!format)
            return Status::Fail("out of memory");
        if (source.bytes) {
            cursor.bytes = source.bytes;
            auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBuffer));
            io = avio_alloc_context(buffer, kIoBuffer, 0, &cursor, &MemoryCursor::Read, nullptr, &MemoryCursor::Seek);
            if (!io) {
                av_free(buffer);
                return Status::Fail("out of memory");
            }
            // Has to be set before avformat_open_input, which then reads through the cursor; the
            // url stays empty in that case.
            format->pb = io;
        }
        const std::string url = source.bytes ? std::string() : source.file.string();
        int code = avformat_open_input(&format, url.c_str(), nullptr, nullptr);
        if (code < 0) {
            format = nullptr;  // freed by the failed open
            return Status::Fail("not a video (" + AvError(code) + ")");
        }
        code = avformat_find_stream_info(format, nullptr);
        if (code < 0)
            return Status::Fail("unreadable streams (" + AvError(code) + ")");
        return Status::Ok();
    }

    Status OpenDecoder(AVMediaType type) {
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(format, type, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder)
            return Status::Fail(type == AVMEDIA_TYPE_VIDEO ? "no video stream" : "no audio stream");
        codec = avcodec_alloc_context3(decoder);
        if (!codec)
            return Status::Fail("out of memory");
        int code = avcodec_parameters_to_context(codec, format->streams[stream]->codecpar);
        if (code >= 0) {
            codec->thread_count = 1;  // the player's worker is the decoding thread
            code = avcodec_open2(codec, decoder, nullptr);
        }
        if (code < 0)
            return Status::Fail(std::string("cannot open the ") + decoder->name + " decoder (" + AvError(code) + ")");
        frame = av_frame_alloc();
        packet = av_packet_alloc();
        if (!frame || !packet)
            return Status::Fail("out of memory");
        return Status::Ok();
    }

    // The next decoded frame of the stream: 0, AVERROR_EOF at the end, or another error.
    int Receive() {
        // Asks the decoder first and feeds it a packet only when it wants more input, since one
        // packet may yield no frame or several. Packets of other streams are dropped. After the
        // null packet at the end of the file the decoder gives out its remaining frames and then
        // AVERROR_EOF, which ends the loop.
        for (;;) {
            int code = avcodec_receive_frame(codec, frame);
            if (code != AVERROR(EAGAIN))
                return code;
            code = av_read_frame(format, packet);
            if (code == AVERROR_EOF) {
                avcodec_send_packet(codec, nullptr);  // drain what the decoder holds
                continue;
            }
            if (code < 0)
                return code;
            if (packet->stream_index == stream)
                code = avcodec_send_packet(codec, packet);
            // The packet's data must be released on every round, whether it was sent or skipped,
            // before the next av_read_frame.
            av_packet_unref(packet);
            if (code < 0 && code != AVERROR(EAGAIN) && code != AVERROR_EOF)
                return code;
        }
    }
};

VideoDecoder::~VideoDecoder() = default;

Result<std::unique_ptr<VideoDecoder>> VideoDecoder::Open(const Source& source) {
    using R = Result<std::unique_ptr<VideoDecoder>>;
    // FFmpeg's own messages stay out of the log: what goes wrong comes back as our error texts.
    static std::once_flag quiet;
    // The log level is global to FFmpeg, so it is set once for all decoders.
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
    const std::string label = source.label.empty() ? source.file.string() : source.label;
    if (!source.bytes) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(source.file, ec))
            return R::Fail(label + ": no such file");
    } else if (source.bytes->empty()) {
        return R::Fail(label + ": empty");
    }
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder());
    decoder->source_ = source;
    // The label with its fallback is stored, so later error texts name the source in the same way
    // as those from Open.
    decoder->source_.label = label;
    decoder->video_ = std::make_unique<Reader>();
    Reader& r = *decoder->video_;
    if (Status s = r.OpenContainer(source); !s)
        return R::Fail(label + ": " + s.error());
    if (Status s = r.OpenDecoder(AVMEDIA_TYPE_VIDEO); !s)
        return R::Fail(label + ": " + s.error());
    const AVStream* stream = r.format->streams[r.stream];
    decoder->videoStream_ = r.stream;
    decoder->width_ = r.codec->width;
    decoder->height_ = r.codec->height;
    if (decoder->width_ <= 0 || decoder->height_ <= 0 || decoder->width_ > kMaxSide || decoder->height_ > kMaxSide)
        return R::Fail(label + ": a picture of " + std::to_string(decoder->width_) + " x " +
                       std::to_string(decoder->height_) + " pixels is not taken");
    // The container's length is in units of AV_TIME_BASE, a millionth of a second: 12500000 gives
    // 12.5 seconds. The stream's own length, used when the container has none, is in its time
    // base: 90000 at 1/30000 gives 3 seconds.
    if (r.format->duration > 0)
        decoder->duration_ = static_cast<double>(r.format->duration) / AV_TIME_BASE;
    else if (stream->duration > 0)
        decoder->duration_ = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    // The average rate is preferred, then r_frame_rate, and 30 when neither is usable. Rates are
    // fractions: 30000/1001 gives about 29.97.
    const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    decoder->frameRate_ = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30.0;
    decoder->audioStream_ = av_find_best_stream(r.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    // The search reports failure as various negative codes; they are all stored as -1, meaning no
    // audio.
    if (decoder->audioStream_ < 0)
        decoder->audioStream_ = -1;
    return decoder;
}

VideoDecoder::Step VideoDecoder::Fail(const std::string& what, int code) {
    // A code of 0 means that FFmpeg reported nothing, so no bracketed text is added.
    error_ = source_.label + ": " + what + (code ? " (" + AvError(code) + ")" : "");
    return Step::Error;
}

VideoDecoder::Step VideoDecoder::Next(VideoFrame& out) {
    Reader& r = *video_;
    const int code = r.Receive();
    if (code == AVERROR_EOF)
        return Step::End;
    if (code < 0)
        return Fail("damaged video data", code);
    const AVFrame* f = r.frame;
    // The output is sized from the values Open checked, so a stream that changes its size midway
    // is an error and is not rescaled.
    if (f->width != width_ || f->height != height_ || f->format < 0)
        return Fail("a frame of another size", 0);
    // Returns the same context while the format and sizes stay the same, and replaces it when the
    // pixel format changes.
    r.scale = sws_getCachedContext(r.scale, f->width, f->height, static_cast<AVPixelFormat>(f->format), width_, height_,
                                   AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!r.scale)
        return Fail("no conversion from this pixel format", 0);
    out.width = width_;
    out.height = height_;
    out.pixels.resize(static_cast<size_t>(width_) * height_);
    // Rows are written from the last up, so the texture's bottom row comes first.
    auto* bytes = reinterpret_cast<std::uint8_t*>(out.pixels.data());
    // For a picture of 4 x 3 pixels the first row goes to byte 2 * 4 * 4 = 32, and the stride of
    // -16 puts the next ones at 16 and 0.
    std::uint8_t* planes[4] = {bytes + static_cast<size_t>(height_ - 1) * width_ * 4, nullptr, nullptr, nullptr};
    int strides[4] = {-width_ * 4, 0, 0, 0};
    sws_scale(r.scale, f->data, f->linesize, 0, f->height, planes, strides);
    const AVStream* stream = r.format->streams[r.stream];
    const std::int64_t pts = f->best_effort_timestamp;
    double time = pts == AV_NOPTS_VALUE ? lastTime_ + 1.0 / frameRate_ : pts * av_q2d(stream->time_base);
    // Some streams do not begin at zero. With a time base of 1/90000, a start of 9000 and a
    // timestamp of 99000, the result is 1.1 - 0.1 = 1 second.
    if (stream->start_time != AV_NOPTS_VALUE)
        time -= stream->start_time * av_q2d(stream->time_base);
    out.time = std::max(0.0, time);
    lastTime_ = out.time;
    av_frame_unref(r.frame);
    return Step::Frame;
}

Status VideoDecoder::Rewind() {
    Reader& r = *video_;
    // Seeks within the video stream first; if that fails, the second call accepts any position at
    // or before 0 in the whole container.
    int code = av_seek_frame(r.format, r.stream, 0, AVSEEK_FLAG_BACKWARD);
    if (code < 0)
        code = avformat_seek_file(r.format, -1, INT64_MIN, 0, 0, 0);
    if (code < 0)
        return Status::Fail(source_.label + ": cannot go back to the start (" + AvError(code) + ")");
    // After the end the decoder is draining and takes no more packets until it is flushed. The
    // flush also discards frames left from before the jump.
    avcodec_flush_buffers(r.codec);
    lastTime_ = -1;
    return Status::Ok();
}

Result<VideoAudio> VideoDecoder::DecodeAudio() {
    using R = Result<VideoAudio>;
    VideoAudio audio;
    // A video without sound is not an error: the result is an empty VideoAudio.
    if (audioStream_ < 0)
        return audio;
    Reader r;
    if (Status s = r.OpenContainer(source_); !s)
        return R::Fail(source_.label + ": " + s.error());
    if (Status s = r.OpenDecoder(AVMEDIA_TYPE_AUDIO); !s)
        return R::Fail(source_.label + ": " + s.error());
    // The output is mono or stereo, so six channels are mixed down to two. The sample rate stays
    // that of the source.
    audio.channels = std::clamp(r.codec->ch_layout.nb_channels, 1, 2);
    audio.frequency = r.codec->sample_rate;
    if (audio.frequency <= 0)
        return R::Fail(source_.label + ": audio without a sample rate");
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, audio.channels);
    int code = swr_alloc_set_opts2(&r.resample, &outLayout, AV_SAMPLE_FMT_S16, audio.frequency, &r.codec->ch_layout,
                                   r.codec->sample_fmt, r.codec->sample_rate, 0, nullptr);
    if (code >= 0)
        code = swr_init(r.resample);
    if (code < 0)
        return R::Fail(source_.label + ": cannot convert the audio (" + AvError(code) + ")");
    for (;;) {
        code = r.Receive();
        if (code == AVERROR_EOF)
            break;
        if (code < 0)
            return R::Fail(source_.label + ": damaged audio data (" + AvError(code) + ")");
        // This is an upper bound for what the conversion can give, so the vector is grown by it
        // and cut back afterwards. In stereo, a bound of 1056 adds 2112 values, and 1024 samples
        // made leave 2048 of them.
        const int room = swr_get_out_samples(r.resample, r.frame->nb_samples);
        const size_t at = audio.samples.size();
        audio.samples.resize(at + static_cast<size_t>(std::max(room, 0)) * audio.channels);
        // Taken anew after each resize, since growing the vector can move its storage. One pointer
        // is enough because the S16 output is interleaved.
        auto* out = reinterpret_cast<std::uint8_t*>(audio.samples.data() + at);
        const int made = swr_convert(r.resample, &out, room, const_cast<const std::uint8_t**>(r.frame->extended_data),
                                     r.frame->nb_samples);
        av_frame_unref(r.frame);
        if (made < 0)
            return R::Fail(source_.label + ": cannot convert the audio (" + AvError(made) + ")");
        audio.samples.resize(at + static_cast<size_t>(made) * audio.channels);
    }
    return audio;
}

}  // namespace engine
