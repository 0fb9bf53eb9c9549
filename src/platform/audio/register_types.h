#pragma once

namespace engine {

// Declares the audio components (AudioSource, AudioListener) to the reflection registry and lets
// resource paths load as audio clips.
void RegisterAudioTypes();

}  // namespace engine
