// The libzip functions of the bundle reader, opened with the first bundle it reads (see LazyLibrary.h); libzip
// with what it loads was the largest library of a short run's start. Without the library each call fails as
// libzip reports failures (a null archive or file, -1) and its error texts say why.
#include <zip.h>

#include <cstring>

#include "engine/platform/lazy/LazyLibrary.h"

namespace {
// Shared by the reading and the writing functions, so whichever runs first opens the library.
// Their fallbacks differ where 0 has a meaning: zip_name_locate and zip_file_add return -1 because
// 0 is a valid index, and zip_fread returns -1 because 0 is the end of the file. zip_fclose
// returns an error code instead of -1, as libzip does.
engine::lazy::LazyLibrary libzip(COLOURING_SONAME_ZIP, "libzip");
// Returned by the three error-text functions in place of a real message. Callers do not free
// libzip's error strings, so this has to be a literal with static lifetime.
constexpr const char* kMissing = "libzip is not installed";
}  // namespace

// Leaves error unwritten when libzip is missing. That is enough for a caller that prints
// zip_error_strerror(error), because its fallback ignores the structure and returns kMissing. The
// null source also means that data was not taken over, whatever freep says.
COLOURING_LAZY_FORWARD(libzip, zip_source_t*, zip_source_buffer_create,
                       (const void* data, zip_uint64_t len, int freep, zip_error_t* error), (data, len, freep, error),
                       nullptr)
COLOURING_LAZY_FORWARD_VOID(libzip, zip_source_free, (zip_source_t * source), (source))
COLOURING_LAZY_FORWARD(libzip, zip_t*, zip_open_from_source, (zip_source_t * source, int flags, zip_error_t* error),
                       (source, flags, error), nullptr)
COLOURING_LAZY_FORWARD_VOID(libzip, zip_discard, (zip_t * archive), (archive))
extern "C" void zip_error_init(zip_error_t* error) {
    // The macro cannot express this one, as its void form has no fallback step and the structure
    // must still be initialised.
    static const auto real = engine::lazy::Resolve<void (*)(zip_error_t*)>(libzip, "zip_error_init");
    // The real function does the whole job, so the zeroing below is skipped.
    if (real)
        return real(error);
    // The caller owns the structure, often on its stack, and error must not be null. All zero
    // means no error code and no message string, so later code finds no stray pointer in it.
    std::memset(error, 0, sizeof *error);
}
// Without libzip there is nothing to release: the zeroed structure from zip_error_init holds no
// string.
COLOURING_LAZY_FORWARD_VOID(libzip, zip_error_fini, (zip_error_t * error), (error))
COLOURING_LAZY_FORWARD(libzip, const char*, zip_error_strerror, (zip_error_t * error), (error), kMissing)
COLOURING_LAZY_FORWARD(libzip, const char*, zip_strerror, (zip_t * archive), (archive), kMissing)
COLOURING_LAZY_FORWARD(libzip, const char*, zip_file_strerror, (zip_file_t * file), (file), kMissing)
COLOURING_LAZY_FORWARD(libzip, zip_int64_t, zip_get_num_entries, (zip_t * archive, zip_flags_t flags), (archive, flags),
                       -1)
COLOURING_LAZY_FORWARD(libzip, const char*, zip_get_name, (zip_t * archive, zip_uint64_t index, zip_flags_t flags),
                       (archive, index, flags), nullptr)
COLOURING_LAZY_FORWARD(libzip, zip_int64_t, zip_name_locate, (zip_t * archive, const char* name, zip_flags_t flags),
                       (archive, name, flags), -1)
extern "C" void zip_stat_init(zip_stat_t* stat) {
    // Resolved separately from zip_stat_index, which fills the structure this one prepares.
    static const auto real = engine::lazy::Resolve<void (*)(zip_stat_t*)>(libzip, "zip_stat_init");
    if (real)
        return real(stat);
    // Zeroes the valid mask along with the other fields. libzip sets a bit there for each field it
    // fills, so 0 tells the caller that neither the size nor the name can be used. stat must not
    // be null.
    std::memset(stat, 0, sizeof *stat);
}
// On -1 the fallback does not touch stat, so it still holds what zip_stat_init put there.
COLOURING_LAZY_FORWARD(libzip, int, zip_stat_index,
                       (zip_t * archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* stat),
                       (archive, index, flags, stat), -1)
COLOURING_LAZY_FORWARD(libzip, zip_file_t*, zip_fopen_index, (zip_t * archive, zip_uint64_t index, zip_flags_t flags),
                       (archive, index, flags), nullptr)
COLOURING_LAZY_FORWARD(libzip, zip_int64_t, zip_fread, (zip_file_t * file, void* buffer, zip_uint64_t count),
                       (file, buffer, count), -1)
COLOURING_LAZY_FORWARD(libzip, int, zip_fclose, (zip_file_t * file), (file), ZIP_ER_INTERNAL)

// The bundle packer's writing side.
COLOURING_LAZY_FORWARD(libzip, zip_source_t*, zip_source_buffer,
                       (zip_t * archive, const void* data, zip_uint64_t len, int freep), (archive, data, len, freep),
                       nullptr)
COLOURING_LAZY_FORWARD_VOID(libzip, zip_source_keep, (zip_source_t * source), (source))
COLOURING_LAZY_FORWARD(libzip, int, zip_source_open, (zip_source_t * source), (source), -1)
COLOURING_LAZY_FORWARD(libzip, zip_int64_t, zip_source_read, (zip_source_t * source, void* data, zip_uint64_t len),
                       (source, data, len), -1)
COLOURING_LAZY_FORWARD(libzip, int, zip_source_close, (zip_source_t * source), (source), -1)
COLOURING_LAZY_FORWARD(libzip, zip_int64_t, zip_file_add,
                       (zip_t * archive, const char* name, zip_source_t* source, zip_flags_t flags),
                       (archive, name, source, flags), -1)
COLOURING_LAZY_FORWARD(libzip, int, zip_set_file_compression,
                       (zip_t * archive, zip_uint64_t index, zip_int32_t method, zip_uint32_t flags),
                       (archive, index, method, flags), -1)
COLOURING_LAZY_FORWARD(libzip, int, zip_file_set_mtime,
                       (zip_t * archive, zip_uint64_t index, time_t mtime, zip_flags_t flags),
                       (archive, index, mtime, flags), -1)
COLOURING_LAZY_FORWARD(libzip, int, zip_close, (zip_t * archive), (archive), -1)
