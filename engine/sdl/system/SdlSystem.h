#pragma once
// Starts and stops SDL for the life of the program (its image and font libraries are
// opened and started when first needed: ImageLibrary, FontLibrary).
// Headless: SDL's offscreen video driver and dummy audio driver, the software renderer
// without framebuffer acceleration, so that a run draws the same pixels on every machine.
#include <stdexcept>

namespace eng::sdl {

class SdlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws SdlError with SDL's own message appended.
[[noreturn]] void ThrowSdlError(const char* what);

class SdlSystem {
public:
    explicit SdlSystem(bool headless);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    bool Headless() const { return m_headless; }

private:
    bool m_headless;
};

}  // namespace eng::sdl
