// A shared library opened on its first call instead of at program start. Loading FFmpeg, the audio mixer, SDL,
// curl, librsvg, the text shaper's libraries, libzip, the image codecs and OpenSSL's crypto with everything they
// pull in is most of a short run's time (`colouring --outline`,
// `colouring --help`), and most runs never call them. Each entry point the engine uses is defined in the
// family's *EntryPoints.cpp with the library's own signature and forwards to the real function; when the library
// or the function is missing the call logs one error and returns the failure that function documents.
#pragma once

#include <mutex>

namespace engine::lazy {

class LazyLibrary {
  public:
    // `soname` as the loader knows it ("libavformat.so.59"); `what` names it in the log.
    constexpr LazyLibrary(const char* soname, const char* what) : soname_(soname), what_(what) {}
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    // The library's own definition of `name` (never this program's forwarder), or nullptr, logged once.
    void* Symbol(const char* name);

  private:
    const char* soname_;
    const char* what_;
    std::once_flag opened_;
    void* handle_ = nullptr;
};

// The function `name` of `library` as a pointer of the forwarder's own type, looked up on the first call.
template <class Fn>
Fn Resolve(LazyLibrary& library, const char* name) {
    return reinterpret_cast<Fn>(library.Symbol(name));
}

}  // namespace engine::lazy

// Defines the C function `name` with return type `ret` and parameter list `params` (in parentheses), forwarding
// `args` (the parameter names, in parentheses) to the library's definition; `fallback` is returned without it.
#define COLOURING_LAZY_FORWARD(library, ret, name, params, args, fallback)               \
    extern "C" ret name params {                                                         \
        static const auto real = ::engine::lazy::Resolve<ret(*) params>(library, #name); \
        if (!real)                                                                       \
            return fallback;                                                             \
        return real args;                                                                \
    }

// The same for a function returning nothing.
#define COLOURING_LAZY_FORWARD_VOID(library, name, params, args)                          \
    extern "C" void name params {                                                         \
        static const auto real = ::engine::lazy::Resolve<void(*) params>(library, #name); \
        if (real)                                                                         \
            real args;                                                                    \
    }
