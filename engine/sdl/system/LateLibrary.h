#pragma once
// Libraries opened at run time rather than linked (SDL_mixer, SDL_image, SDL_ttf): each
// brings others (decoders, font shapers, synthesizers, sound servers) that would all be
// loaded and relocated before `main`, for functions the first frame needs few of or none.
// A library is opened by whoever needs it first, on any thread; the others wait for it.
// Once opened it is never closed. The web build links them instead, and takes their
// functions as they are.
//
// A library is described by a struct of pointers to the functions the backend calls,
// named without their prefix, declared from a list of (prefix, name) pairs:
//
//     #define PASTELLE_IMAGE_FUNCTIONS(X) X(IMG_, Load) X(IMG_, SavePNG)
//     struct ImageLibrary {
//         PASTELLE_IMAGE_FUNCTIONS(PASTELLE_LATE_POINTER)
//         bool Find(LateLibrary& library) { return true PASTELLE_IMAGE_FUNCTIONS(PASTELLE_LATE_FIND); }
//         static constexpr const char* kFile = "libSDL2_image-2.0.so.0";
//     };
//
// and, if the library must be started once opened, `bool Start(std::string& whyNot)`.
// LateLoad<ImageLibrary>(whyNot) then opens it.
#include <atomic>
#include <mutex>
#include <string>

namespace eng::sdl {

class LateLibrary {
public:
    explicit LateLibrary(const char* file) : m_file(file) {}
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;

    // Opens the library and then runs `found()`, which finds its functions with Find, on
    // the first call from any thread; later calls wait for that one to end. The reason
    // the library cannot be used, empty if it can.
    template <typename Found> const std::string& Open(Found found) {
        std::call_once(m_once, [&] {
            if (OpenFile() && !found() && m_whyNot.empty()) m_whyNot = std::string(m_file) + " could not be started";
            m_ended.store(true, std::memory_order_release);
        });
        return m_whyNot;
    }
    // Whether opening has ended, either way; never waits.
    bool Ended() const { return m_ended.load(std::memory_order_acquire); }

    // The function `name`, false (the reason kept) if the library has none.
    template <typename F> bool Find(const char* name, F& into) {
        into = reinterpret_cast<F>(Symbol(name));
        return into != nullptr;
    }
    // Says why a library opened cannot be used (it could not be started, say).
    void Fail(std::string whyNot) { m_whyNot = std::move(whyNot); }
    // Once the library proved unusable: sets SDL's error to the reason, so that what then
    // fails reports it as its own, and, the first time, says it with what goes without
    // ("pictures are not drawn", say).
    void SayWhyNot(const char* without);

private:
    bool OpenFile();
    void* Symbol(const char* name);

    const char* m_file;
    void* m_handle = nullptr;
    std::once_flag m_once;
    std::atomic<bool> m_ended{false}, m_said{false};
    std::string m_whyNot;
};

// The one set of a library's functions, opened on first use.
template <typename Library> struct LateLoaded {
    static LateLoaded& Instance() {
        static LateLoaded loaded;
        return loaded;
    }
    LateLibrary library{Library::kFile};
    Library functions;
};

// The functions of `Library`, opening it if no one has yet (or waiting while another
// thread does); nullptr when it or one of its functions is missing or it could not be
// started, with the reason in `whyNot`. Safe from any thread.
template <typename Library> const Library* LateLoad(std::string& whyNot) {
    LateLoaded<Library>& l = LateLoaded<Library>::Instance();
    const std::string& why = l.library.Open([&] {
        if (!l.functions.Find(l.library)) return false;
        if constexpr (requires(std::string & w) { l.functions.Start(w); }) {
            std::string notStarted;
            if (!l.functions.Start(notStarted)) {
                l.library.Fail(std::move(notStarted));
                return false;
            }
        }
        return true;
    });
    if (why.empty()) return &l.functions;
    whyNot = why;
    return nullptr;
}

// Whether opening `Library` has ended, either way; never waits.
template <typename Library> bool LateLoadEnded() { return LateLoaded<Library>::Instance().library.Ended(); }

// As LateLoad, but when the library cannot be used, says so (LateLibrary::SayWhyNot).
template <typename Library> const Library* LateLoadOrSay(const char* without) {
    std::string whyNot;
    if (const Library* l = LateLoad<Library>(whyNot)) return l;
    LateLoaded<Library>::Instance().library.SayWhyNot(without);
    return nullptr;
}

}  // namespace eng::sdl

// One pointer to a library's function, typed as the function is declared in its header.
#define PASTELLE_LATE_POINTER(prefix, name) decltype(&prefix##name) name = nullptr;
// Finds one of a library's functions; `&&`-joined in a library's Find.
#ifdef __EMSCRIPTEN__
#define PASTELLE_LATE_FIND(prefix, name) &&(name = &prefix##name)
#else
#define PASTELLE_LATE_FIND(prefix, name) &&library.Find(#prefix #name, name)
#endif
