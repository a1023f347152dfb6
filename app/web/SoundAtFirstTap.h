#pragma once
// Browsers let a page sound only after the player's first gesture. Until then a stand-in
// keeps what the game plays (the start menu's music among it); the first press opens the
// sound device and hands over. The press reaches the game a frame after the finger went
// down, outside the gesture that browsers count (the finger's lift): the page itself makes
// and wakes the audio context the device plays into, inside that gesture
// (web/page-sound.js), and stills it while the page is hidden.
#include <memory>

#include "engine/audio/StandInMixer.h"

namespace pastelle::web {

class SoundAtFirstTap {
public:
    // Installs the stand-in as the engine's mixer, for the life of this object.
    SoundAtFirstTap();
    ~SoundAtFirstTap();
    SoundAtFirstTap(const SoundAtFirstTap&) = delete;
    SoundAtFirstTap& operator=(const SoundAtFirstTap&) = delete;

    // On every press; only the first does anything.
    void Pressed();

private:
    std::shared_ptr<eng::StandInMixer> m_standIn = std::make_shared<eng::StandInMixer>();
};

}  // namespace pastelle::web
