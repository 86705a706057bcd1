/*
 * Parses SVG text with librsvg, draws it onto a Cairo image surface and converts the result into a
 * texture. Render checks the size, parses, draws, releases the context and then copies the pixels,
 * returning a failure with its reason at the first step that goes wrong. NaturalSize shares the
 * parsing but draws nothing. The C objects are held by owning pointers local to each call, so no
 * state is carried between calls.
 */
#include "engine/render/SvgRasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <string>

namespace engine::SvgRasterizer {
namespace {

// Owners for the C handles, so every exit path releases them.
struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using HandlePtr = std::unique_ptr<RsvgHandle, HandleDeleter>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

// Takes ownership of the error: the message is copied before the error is freed, so the caller
// must not use it afterwards. A missing error or message gives the fallback text, and trailing
// newlines and spaces are trimmed so the text fits in a log line.
std::string TakeError(GError* error, const char* fallback) {
    std::string text = error && error->message ? error->message : fallback;
    if (error)
        g_error_free(error);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// A handle with no base file: references to other files or URLs cannot resolve, so art never reads
// anything beyond its own text.
Result<HandlePtr> Parse(std::string_view svgText) {
    if (svgText.empty())
        return Status::Fail("empty SVG");
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svgText.data()), svgText.size(), &error);
    if (!handle)
        return Status::Fail("SVG refused: " + TakeError(error, "unknown librsvg error"));
    if (error)
        g_error_free(error);
    return HandlePtr(handle);
}

// Undoes premultiplication, rounding to nearest by adding half the divisor: channel 64 at alpha
// 128 gives (16320 + 64) / 128 = 128. Alpha must not be zero. A channel larger than its alpha
// would exceed 255, so the result is capped.
std::uint8_t Unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
    std::uint32_t v = (channel * 255 + alpha / 2) / alpha;
    return static_cast<std::uint8_t>(v > 255 ? 255 : v);
}

// Cairo's ARGB32 is premultiplied, native-endian 32-bit words, top row first; the texture is straight RGBA
// with the bottom row first.
void CopyPixels(cairo_surface_t* surface, Texture2D& texture) {
    // Cairo requires a flush before the surface memory is read directly, so that pending drawing
    // has reached it.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    int w = texture.width(), h = texture.height();
    auto& out = texture.mutablePixelData();
    for (int row = 0; row < h; ++row) {
        // The stride is in bytes and may be larger than four times the width, so rows are located
        // on the byte pointer before the cast to words.
        const auto* src = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(row) * stride);
        // Flips the rows: with a height of 4, source row 0 goes to texture row 3.
        Color32* dst = out.data() + static_cast<size_t>(h - 1 - row) * w;
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = src[x];
            // Shifting the whole word rather than reading single bytes gives the right channels on
            // either byte order.
            std::uint32_t a = p >> 24;
            // Handled apart because unpremultiplying would divide by zero.
            if (a == 0) {
                dst[x] = {0, 0, 0, 0};
            } else if (a == 255) {
                // At full alpha the stored channels are already straight, so the division is
                // skipped.
                dst[x] = {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                          static_cast<std::uint8_t>(p), 255};
            } else {
                dst[x] = {Unpremultiply((p >> 16) & 0xff, a), Unpremultiply((p >> 8) & 0xff, a),
                          Unpremultiply(p & 0xff, a), static_cast<std::uint8_t>(a)};
            }
        }
    }
    texture.PixelsChanged();
}

}  // namespace

Status CheckSize(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0)
        return Status::Fail("target size " + std::to_string(widthPx) + "x" + std::to_string(heightPx) +
                            " has a zero side");
    if (widthPx > kMaxSide || heightPx > kMaxSide)
        return Status::Fail("target size " + std::to_string(widthPx) + "x" + std::to_string(heightPx) +
                            " is larger than " + std::to_string(kMaxSide) + " a side");
    return Status::Ok();
}

Result<std::shared_ptr<Texture2D>> Render(std::string_view svgText, int widthPx, int heightPx) {
    if (Status size = CheckSize(widthPx, heightPx); !size)
        return size;
    auto handle = Parse(svgText);
    if (!handle)
        return Status::Fail(handle.error());

    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, widthPx, heightPx));
    // Cairo reports failure through the object's status and never returns null, so a null check
    // would miss it.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return Status::Fail(std::string("no drawing surface: ") +
                            cairo_status_to_string(cairo_surface_status(surface.get())));
    // Declared after the surface, so on an early return the context is destroyed first.
    ContextPtr cr(cairo_create(surface.get()));
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        return Status::Fail(std::string("no drawing context: ") + cairo_status_to_string(cairo_status(cr.get())));

    RsvgRectangle viewport{0, 0, static_cast<double>(widthPx), static_cast<double>(heightPx)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle->get(), cr.get(), &viewport, &error))
        return Status::Fail("SVG not drawn: " + TakeError(error, "unknown librsvg error"));
    if (error)
        g_error_free(error);
    // Drawing is finished, so the context is released before the surface's pixels are read.
    cr.reset();

    auto texture = std::make_shared<Texture2D>(widthPx, heightPx);
    texture->SetWrapMode(TextureWrapMode::Clamp);  // bilinear reads at the edge must not bleed in the far side
    CopyPixels(surface.get(), *texture);
    return texture;
}

Result<Vector2> NaturalSize(std::string_view svgText) {
    auto handle = Parse(svgText);
    if (!handle)
        return Status::Fail(handle.error());
    double w = 0, h = 0;
    // Fails when the width or height is relative, such as a percentage. An SVG with width 100% and
    // viewBox "0 0 24 12" therefore falls through to the viewBox and gives 24 by 12.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle->get(), &w, &h) && w > 0 && h > 0)
        return Vector2{static_cast<float>(w), static_cast<float>(h)};
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength width{}, height{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle->get(), &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
    // Only the viewBox is used from this query; its origin plays no part in the size.
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0)
        return Vector2{static_cast<float>(viewBox.width), static_cast<float>(viewBox.height)};
    return Status::Fail("SVG has neither an absolute size nor a viewBox");
}

}  // namespace engine::SvgRasterizer
