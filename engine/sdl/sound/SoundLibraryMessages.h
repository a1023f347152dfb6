#pragma once
// The sound library under SDL (ALSA's libasound) writes its own lines to standard error
// when it finds no sound card; the player says in one line of its own what happened.
namespace eng::sdl {

// Sends libasound's messages nowhere, when it is there; call before SDL opens audio.
void SilenceSoundLibraryMessages();

}  // namespace eng::sdl
