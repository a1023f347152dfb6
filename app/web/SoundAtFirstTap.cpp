#include "app/web/SoundAtFirstTap.h"

#include <cstdio>
#include <string>

#include "engine/sdl/sound/SdlMixer.h"

namespace pastelle::web {

SoundAtFirstTap::SoundAtFirstTap() { eng::AudioMixer::Install(m_standIn); }

SoundAtFirstTap::~SoundAtFirstTap() { eng::AudioMixer::Install(nullptr); }

void SoundAtFirstTap::Pressed() {
    if (m_standIn->Attached()) return;
    std::string whyNot;
    // Opening may yield no mixer; whyNot then carries the reason for the console.
    std::shared_ptr<eng::sdl::SdlMixer> mixer = eng::sdl::SdlMixer::Open(whyNot);
    if (!mixer) std::printf("pastelle: no sound (%s): playing silently\n", whyNot.c_str());
    m_standIn->Attach(std::move(mixer));
}

}  // namespace pastelle::web
