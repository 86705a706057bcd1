// The librsvg and cairo functions of the SVG rasteriser, opened with the first SVG it renders (see
// LazyLibrary.h); the GLib functions around them are in GlibEntryPoints.cpp. Without the libraries
// each call fails as they report failures: no handle with a GError saying why, an error status.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include "engine/platform/lazy/LazyLibrary.h"

namespace {
// Opened separately from cairo below, so either can be absent without changing how the other's
// calls resolve.
engine::lazy::LazyLibrary rsvg(COLOURING_SONAME_RSVG, "librsvg");
// Without cairo, cairo_image_surface_create and cairo_create return nullptr, and the status
// functions return CAIRO_STATUS_NO_MEMORY whatever they are given. A caller that checks the
// status, as cairo expects, therefore stops before it draws. cairo_status_to_string ignores the
// code in that case and names the missing library, so a log does not blame memory.
engine::lazy::LazyLibrary cairo(COLOURING_SONAME_CAIRO, "cairo");
}  // namespace

// Written out instead of using the macro because failure has to fill the GError as well as return
// a value.
extern "C" RsvgHandle* rsvg_handle_new_from_data(const guint8* data, gsize data_len, GError** error) {
    using Fn = RsvgHandle* (*)(const guint8*, gsize, GError**);
    // The static also keeps a failed lookup, so later calls go straight to the error below.
    static const auto real = engine::lazy::Resolve<Fn>(rsvg, "rsvg_handle_new_from_data");
    if (real)
        return real(data, data_len, error);
    // GLib ignores this when error is null; otherwise *error must be null on entry, and the caller
    // frees what it receives. The quark keeps the string's address without copying, so the domain
    // has to be a literal or something else that lives as long as the process.
    g_set_error_literal(error, g_quark_from_static_string("colouring-lazy-library"), 0, "librsvg is not installed");
    // A null handle is the failure signal; error only explains it.
    return nullptr;
}
// Does nothing without librsvg, where rsvg_handle_new_from_data has given no handle to set a
// resolution on.
COLOURING_LAZY_FORWARD_VOID(rsvg, rsvg_handle_set_dpi, (RsvgHandle * handle, double dpi), (handle, dpi))
extern "C" gboolean rsvg_handle_render_document(RsvgHandle* handle, cairo_t* cr, const RsvgRectangle* viewport,
                                                GError** error) {
    using Fn = gboolean (*)(RsvgHandle*, cairo_t*, const RsvgRectangle*, GError**);
    // Resolved apart from the constructor's symbol: a librsvg that opens but lacks this function
    // still makes handles, and just the rendering fails.
    static const auto real = engine::lazy::Resolve<Fn>(rsvg, "rsvg_handle_render_document");
    if (real)
        return real(handle, cr, viewport, error);
    // Same domain and code as for a failed load, so the two cases look alike to a caller.
    g_set_error_literal(error, g_quark_from_static_string("colouring-lazy-library"), 0, "librsvg is not installed");
    return FALSE;
}
// FALSE comes with out_width and out_height untouched, so they may be read only after a TRUE
// result. The dimensions forwarder after it has no result at all: its out_has_ flags must be
// initialised by the caller to mean anything without the library.
COLOURING_LAZY_FORWARD(rsvg, gboolean, rsvg_handle_get_intrinsic_size_in_pixels,
                       (RsvgHandle * handle, gdouble* out_width, gdouble* out_height), (handle, out_width, out_height),
                       FALSE)
COLOURING_LAZY_FORWARD_VOID(rsvg, rsvg_handle_get_intrinsic_dimensions,
                            (RsvgHandle * handle, gboolean* out_has_width, RsvgLength* out_width,
                             gboolean* out_has_height, RsvgLength* out_height, gboolean* out_has_viewbox,
                             RsvgRectangle* out_viewbox),
                            (handle, out_has_width, out_width, out_has_height, out_height, out_has_viewbox,
                             out_viewbox))

COLOURING_LAZY_FORWARD(cairo, cairo_surface_t*, cairo_image_surface_create,
                       (cairo_format_t format, int width, int height), (format, width, height), nullptr)
COLOURING_LAZY_FORWARD(cairo, unsigned char*, cairo_image_surface_get_data, (cairo_surface_t * surface), (surface),
                       nullptr)
COLOURING_LAZY_FORWARD(cairo, int, cairo_image_surface_get_stride, (cairo_surface_t * surface), (surface), 0)
COLOURING_LAZY_FORWARD(cairo, cairo_status_t, cairo_surface_status, (cairo_surface_t * surface), (surface),
                       CAIRO_STATUS_NO_MEMORY)
COLOURING_LAZY_FORWARD_VOID(cairo, cairo_surface_flush, (cairo_surface_t * surface), (surface))
COLOURING_LAZY_FORWARD_VOID(cairo, cairo_surface_destroy, (cairo_surface_t * surface), (surface))
COLOURING_LAZY_FORWARD(cairo, cairo_t*, cairo_create, (cairo_surface_t * target), (target), nullptr)
COLOURING_LAZY_FORWARD(cairo, cairo_status_t, cairo_status, (cairo_t * cr), (cr), CAIRO_STATUS_NO_MEMORY)
COLOURING_LAZY_FORWARD_VOID(cairo, cairo_destroy, (cairo_t * cr), (cr))
COLOURING_LAZY_FORWARD(cairo, const char*, cairo_status_to_string, (cairo_status_t status), (status),
                       "cairo is not installed")
