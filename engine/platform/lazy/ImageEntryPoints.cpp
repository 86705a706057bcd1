// The libpng and TurboJPEG functions of the image codec, opened with the first PNG or JPEG it reads or writes (see
// LazyLibrary.h). Without a library each call fails as it reports failures: libpng's image says why in its
// message, TurboJPEG gives a null handle or -1 and its error text.
#include <png.h>
#include <turbojpeg.h>

#include <cstdio>

#include "engine/platform/lazy/LazyLibrary.h"

namespace {
// The two libraries open independently: PNG images still work when TurboJPEG is absent, and the
// reverse.
engine::lazy::LazyLibrary png(COLOURING_SONAME_PNG, "libpng");
engine::lazy::LazyLibrary turbojpeg(COLOURING_SONAME_TURBOJPEG, "TurboJPEG");

// Stands in for the libpng calls that return nonzero on success. The 0 alone reports the failure;
// the image's fields add the reason when there is an image to hold them. PNG_IMAGE_FAILED tests
// for a value above 1 in the low two bits, so the error value 2 counts as failed where a warning,
// 1, would not.
int PngMissing(png_imagep image) {
    if (image) {
        image->warning_or_error = PNG_IMAGE_ERROR;
        // The message member is an array inside the struct, so sizeof gives its full capacity and
        // not a pointer's size.
        std::snprintf(image->message, sizeof image->message, "%s", "libpng is not installed");
    }
    return 0;
}

// A writable array because tjGetErrorStr2 returns char*, to which a string literal does not
// convert in C++. It has static storage, so the returned pointer stays valid; callers must neither
// free nor change it.
char turbojpegMissing[] = "TurboJPEG is not installed";
}  // namespace

// Written out by hand, like the other two libpng calls that return a result, because the fallback
// needs the image argument to record its message.
extern "C" int png_image_begin_read_from_memory(png_imagep image, png_const_voidp memory, size_t size) {
    using Fn = int (*)(png_imagep, png_const_voidp, size_t);
    static const auto real = engine::lazy::Resolve<Fn>(png, "png_image_begin_read_from_memory");
    return real ? real(image, memory, size) : PngMissing(image);
}
extern "C" int png_image_finish_read(png_imagep image, png_const_colorp background, void* buffer, png_int_32 row_stride,
                                     void* colormap) {
    using Fn = int (*)(png_imagep, png_const_colorp, void*, png_int_32, void*);
    // Reading takes two calls on the same image, which carries libpng's state from the first to
    // the second. Both are looked up through one handle, so they come from the same library.
    static const auto real = engine::lazy::Resolve<Fn>(png, "png_image_finish_read");
    return real ? real(image, background, buffer, row_stride, colormap) : PngMissing(image);
}
COLOURING_LAZY_FORWARD_VOID(png, png_image_free, (png_imagep image), (image))
extern "C" int png_image_write_to_memory(png_imagep image, void* memory, png_alloc_size_t* PNG_RESTRICT memory_bytes,
                                         int convert_to_8_bit, const void* buffer, png_int_32 row_stride,
                                         const void* colormap) {
    using Fn = int (*)(png_imagep, void*, png_alloc_size_t*, int, const void*, png_int_32, const void*);
    static const auto real = engine::lazy::Resolve<Fn>(png, "png_image_write_to_memory");
    // On the fallback path only the image is touched: memory_bytes keeps the caller's value, so it
    // is a size only after a nonzero return.
    return real ? real(image, memory, memory_bytes, convert_to_8_bit, buffer, row_stride, colormap) : PngMissing(image);
}

// A failed TurboJPEG call is explained by asking for its error text and code, so those have
// fallbacks too. The code is TJERR_FATAL because a warning would suggest that the output is still
// usable.
COLOURING_LAZY_FORWARD(turbojpeg, tjhandle, tjInitCompress, (void), (), nullptr)
COLOURING_LAZY_FORWARD(turbojpeg, tjhandle, tjInitDecompress, (void), (), nullptr)
COLOURING_LAZY_FORWARD(turbojpeg, int, tjCompress2,
                       (tjhandle handle, const unsigned char* srcBuf, int width, int pitch, int height, int pixelFormat,
                        unsigned char** jpegBuf, unsigned long* jpegSize, int jpegSubsamp, int jpegQual, int flags),
                       (handle, srcBuf, width, pitch, height, pixelFormat, jpegBuf, jpegSize, jpegSubsamp, jpegQual,
                        flags),
                       -1)
COLOURING_LAZY_FORWARD(turbojpeg, int, tjDecompressHeader3,
                       (tjhandle handle, const unsigned char* jpegBuf, unsigned long jpegSize, int* width, int* height,
                        int* jpegSubsamp, int* jpegColorspace),
                       (handle, jpegBuf, jpegSize, width, height, jpegSubsamp, jpegColorspace), -1)
COLOURING_LAZY_FORWARD(turbojpeg, int, tjDecompress2,
                       (tjhandle handle, const unsigned char* jpegBuf, unsigned long jpegSize, unsigned char* dstBuf,
                        int width, int pitch, int height, int pixelFormat, int flags),
                       (handle, jpegBuf, jpegSize, dstBuf, width, pitch, height, pixelFormat, flags), -1)
COLOURING_LAZY_FORWARD(turbojpeg, int, tjDestroy, (tjhandle handle), (handle), -1)
COLOURING_LAZY_FORWARD_VOID(turbojpeg, tjFree, (unsigned char* buffer), (buffer))
COLOURING_LAZY_FORWARD(turbojpeg, char*, tjGetErrorStr2, (tjhandle handle), (handle), turbojpegMissing)
COLOURING_LAZY_FORWARD(turbojpeg, int, tjGetErrorCode, (tjhandle handle), (handle), TJERR_FATAL)
