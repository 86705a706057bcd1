// The GLib functions the SVG rasteriser calls around librsvg (see LazyLibrary.h). GLib is loaded with librsvg or
// the text shaper's HarfBuzz, so a run that uses neither never loads it. Without the library nothing was made
// that needs freeing, and no error can be set.
#include <glib-object.h>
#include <glib.h>

#include "engine/platform/lazy/LazyLibrary.h"

namespace {
engine::lazy::LazyLibrary glib(COLOURING_SONAME_GLIB, "GLib");
engine::lazy::LazyLibrary gobject(COLOURING_SONAME_GOBJECT, "GObject");
}  // namespace

COLOURING_LAZY_FORWARD_VOID(gobject, g_object_unref, (gpointer object), (object))
COLOURING_LAZY_FORWARD_VOID(glib, g_error_free, (GError * error), (error))
COLOURING_LAZY_FORWARD(glib, GQuark, g_quark_from_static_string, (const gchar* string), (string), 0)
COLOURING_LAZY_FORWARD_VOID(glib, g_set_error_literal, (GError * *err, GQuark domain, gint code, const gchar* message),
                            (err, domain, code, message))
