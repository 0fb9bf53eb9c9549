/*
 * Registers the platform's audio types first and then the car sound and test harness behaviours,
 * so that one call makes them known to the reflection registry.
 */
#include "racing/audio/register_types.h"

#include "platform/audio/register_types.h"
#include "racing/audio/car_nitro_sound_source.h"
#include "racing/audio/car_sound_source.h"
#include "racing/audio/car_sounds.h"
#include "racing/audio/engine_audio_test.h"

void RegisterRacingCarAudioTypes() {
  engine::RegisterAudioTypes();
  CarSoundSource::DeclareType();
  CarSoundFadingSource::DeclareType();
  CarNitroSoundSource::DeclareType();
  CarSounds::DeclareType();
  EngineAudioTest::DeclareType();
  EngineAudioTest2::DeclareType();
}
