// The FFmpeg functions the video decoder calls, opened with the first video (see LazyLibrary.h). Without the
// libraries each call fails as FFmpeg reports failures: a negative error code, a null object.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cstdio>

#include "engine/platform/lazy/LazyLibrary.h"

namespace {
// Five separate handles, each opened by the first lookup made through it, so one library failing
// to load does not stop the others from opening. The open is attempted once per handle: a failure
// is logged with the loader's reason, and later lookups through that handle give null without
// trying again. Installing the library while the program runs therefore changes nothing until a
// restart.
engine::lazy::LazyLibrary avformat(COLOURING_SONAME_AVFORMAT, "FFmpeg (libavformat)");
// Packets belong to this library while frames belong to libavutil, so a decoding loop that sends
// packets and receives frames needs both handles to work.
engine::lazy::LazyLibrary avcodec(COLOURING_SONAME_AVCODEC, "FFmpeg (libavcodec)");
// The other FFmpeg libraries depend on libavutil themselves. The dynamic linker keeps one copy of
// a given soname in a process, so as long as this soname is the one they were linked with, memory
// from av_malloc, frames and the log level are shared with them instead of living in a second
// copy.
engine::lazy::LazyLibrary avutil(COLOURING_SONAME_AVUTIL, "FFmpeg (libavutil)");
// Without this library the scaling context comes back null and sws_scale gives a negative code,
// which cannot be mistaken for the output height it returns on success.
engine::lazy::LazyLibrary swscale(COLOURING_SONAME_SWSCALE, "FFmpeg (libswscale)");
// swr_alloc_set_opts2 hands its context out through its first argument and reports success by its
// return value, so a missing library shows in the code it returns. The sample counts of
// swr_convert and swr_get_out_samples are never negative on success, which keeps the same code
// distinct there too.
engine::lazy::LazyLibrary swresample(COLOURING_SONAME_SWRESAMPLE, "FFmpeg (libswresample)");
// AVERROR turns a positive errno value into FFmpeg's negative form: where ENOSYS is 38, this is
// -38, so the usual "less than 0" test catches it. It also differs from AVERROR(EAGAIN) and
// AVERROR_EOF, which a decoding loop takes as "send more input" and "finished"; using one of those
// here would make a missing library look like normal progress or a normal end.
constexpr int kMissing = AVERROR(ENOSYS);
}  // namespace

// --- libavformat ---
COLOURING_LAZY_FORWARD(avformat, int, av_find_best_stream,
                       (AVFormatContext * ic, enum AVMediaType type, int wanted_stream_nb, int related_stream,
                        const AVCodec** decoder_ret, int flags),
                       (ic, type, wanted_stream_nb, related_stream, decoder_ret, flags), kMissing)
COLOURING_LAZY_FORWARD(avformat, int, av_read_frame, (AVFormatContext * s, AVPacket* pkt), (s, pkt), kMissing)
COLOURING_LAZY_FORWARD(avformat, int, av_seek_frame,
                       (AVFormatContext * s, int stream_index, int64_t timestamp, int flags),
                       (s, stream_index, timestamp, flags), kMissing)
COLOURING_LAZY_FORWARD(avformat, AVFormatContext*, avformat_alloc_context, (void), (), nullptr)
COLOURING_LAZY_FORWARD_VOID(avformat, avformat_close_input, (AVFormatContext * *s), (s))
COLOURING_LAZY_FORWARD(avformat, int, avformat_find_stream_info, (AVFormatContext * ic, AVDictionary** options),
                       (ic, options), kMissing)
COLOURING_LAZY_FORWARD(avformat, int, avformat_open_input,
                       (AVFormatContext * *ps, const char* url, const AVInputFormat* fmt, AVDictionary** options),
                       (ps, url, fmt, options), kMissing)
COLOURING_LAZY_FORWARD(avformat, int, avformat_seek_file,
                       (AVFormatContext * s, int stream_index, int64_t min_ts, int64_t ts, int64_t max_ts, int flags),
                       (s, stream_index, min_ts, ts, max_ts, flags), kMissing)
COLOURING_LAZY_FORWARD(avformat, AVIOContext*, avio_alloc_context,
                       (unsigned char* buffer, int buffer_size, int write_flag, void* opaque,
                        int (*read_packet)(void* opaque, uint8_t* buf, int buf_size),
                        int (*write_packet)(void* opaque, uint8_t* buf, int buf_size),
                        int64_t (*seek)(void* opaque, int64_t offset, int whence)),
                       (buffer, buffer_size, write_flag, opaque, read_packet, write_packet, seek), nullptr)
COLOURING_LAZY_FORWARD_VOID(avformat, avio_context_free, (AVIOContext * *s), (s))

// --- libavcodec ---
COLOURING_LAZY_FORWARD(avcodec, AVPacket*, av_packet_alloc, (void), (), nullptr)
COLOURING_LAZY_FORWARD_VOID(avcodec, av_packet_free, (AVPacket * *pkt), (pkt))
COLOURING_LAZY_FORWARD_VOID(avcodec, av_packet_unref, (AVPacket * pkt), (pkt))
COLOURING_LAZY_FORWARD(avcodec, AVCodecContext*, avcodec_alloc_context3, (const AVCodec* codec), (codec), nullptr)
COLOURING_LAZY_FORWARD_VOID(avcodec, avcodec_flush_buffers, (AVCodecContext * avctx), (avctx))
COLOURING_LAZY_FORWARD_VOID(avcodec, avcodec_free_context, (AVCodecContext * *avctx), (avctx))
COLOURING_LAZY_FORWARD(avcodec, int, avcodec_open2,
                       (AVCodecContext * avctx, const AVCodec* codec, AVDictionary** options), (avctx, codec, options),
                       kMissing)
COLOURING_LAZY_FORWARD(avcodec, int, avcodec_parameters_to_context,
                       (AVCodecContext * codec, const AVCodecParameters* par), (codec, par), kMissing)
COLOURING_LAZY_FORWARD(avcodec, int, avcodec_receive_frame, (AVCodecContext * avctx, AVFrame* frame), (avctx, frame),
                       kMissing)
COLOURING_LAZY_FORWARD(avcodec, int, avcodec_send_packet, (AVCodecContext * avctx, const AVPacket* avpkt),
                       (avctx, avpkt), kMissing)

// --- libswscale ---
COLOURING_LAZY_FORWARD_VOID(swscale, sws_freeContext, (struct SwsContext * swsContext), (swsContext))
COLOURING_LAZY_FORWARD(swscale, struct SwsContext*, sws_getCachedContext,
                       (struct SwsContext * context, int srcW, int srcH, enum AVPixelFormat srcFormat, int dstW,
                        int dstH, enum AVPixelFormat dstFormat, int flags, SwsFilter* srcFilter, SwsFilter* dstFilter,
                        const double* param),
                       (context, srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags, srcFilter, dstFilter, param),
                       nullptr)
COLOURING_LAZY_FORWARD(swscale, int, sws_scale,
                       (struct SwsContext * c, const uint8_t* const srcSlice[], const int srcStride[], int srcSliceY,
                        int srcSliceH, uint8_t* const dst[], const int dstStride[]),
                       (c, srcSlice, srcStride, srcSliceY, srcSliceH, dst, dstStride), kMissing)

// --- libswresample ---
COLOURING_LAZY_FORWARD(swresample, int, swr_alloc_set_opts2,
                       (struct SwrContext * *ps, AVChannelLayout* out_ch_layout, enum AVSampleFormat out_sample_fmt,
                        int out_sample_rate, AVChannelLayout* in_ch_layout, enum AVSampleFormat in_sample_fmt,
                        int in_sample_rate, int log_offset, void* log_ctx),
                       (ps, out_ch_layout, out_sample_fmt, out_sample_rate, in_ch_layout, in_sample_fmt, in_sample_rate,
                        log_offset, log_ctx),
                       kMissing)
COLOURING_LAZY_FORWARD(swresample, int, swr_convert,
                       (struct SwrContext * s, uint8_t** out, int out_count, const uint8_t** in, int in_count),
                       (s, out, out_count, in, in_count), kMissing)
COLOURING_LAZY_FORWARD_VOID(swresample, swr_free, (struct SwrContext * *s), (s))
COLOURING_LAZY_FORWARD(swresample, int, swr_get_out_samples, (struct SwrContext * s, int in_samples), (s, in_samples),
                       kMissing)
COLOURING_LAZY_FORWARD(swresample, int, swr_init, (struct SwrContext * s), (s), kMissing)

// --- libavutil ---
COLOURING_LAZY_FORWARD_VOID(avutil, av_channel_layout_default, (AVChannelLayout * ch_layout, int nb_channels),
                            (ch_layout, nb_channels))
COLOURING_LAZY_FORWARD(avutil, AVFrame*, av_frame_alloc, (void), (), nullptr)
COLOURING_LAZY_FORWARD_VOID(avutil, av_frame_free, (AVFrame * *frame), (frame))
COLOURING_LAZY_FORWARD_VOID(avutil, av_frame_unref, (AVFrame * frame), (frame))
COLOURING_LAZY_FORWARD_VOID(avutil, av_free, (void* ptr), (ptr))
COLOURING_LAZY_FORWARD_VOID(avutil, av_freep, (void* ptr), (ptr))
COLOURING_LAZY_FORWARD_VOID(avutil, av_log_set_level, (int level), (level))
COLOURING_LAZY_FORWARD(avutil, void*, av_malloc, (size_t size), (size), nullptr)

extern "C" int av_strerror(int errnum, char* errbuf, size_t errbuf_size) {
    // Defined by hand because its fallback has to fill the caller's buffer as well as return a
    // value. The static is initialised once, by the first call, even when several threads arrive
    // together, and a null result is kept as well. If nothing has used libavutil yet, this lookup
    // is what opens it.
    static const auto real = engine::lazy::Resolve<int (*)(int, char*, size_t)>(avutil, "av_strerror");
    if (real)
        return real(errnum, errbuf, errbuf_size);
    // Callers often print the buffer without looking at the return value, as FFmpeg's own
    // av_err2str does, so it must hold a terminated string here too. For -38 the text is "FFmpeg
    // is not installed (error -38)". A shorter buffer gets a cut but still terminated text: 10
    // bytes hold "FFmpeg is" and the final zero. A null or zero-sized buffer is left alone.
    if (errbuf && errbuf_size > 0)
        std::snprintf(errbuf, errbuf_size, "FFmpeg is not installed (error %d)", errnum);
    // av_strerror itself returns a negative value when it has no description for a code, so the
    // result stays negative here although a text was written.
    return kMissing;
}
