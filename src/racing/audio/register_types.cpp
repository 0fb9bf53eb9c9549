#include "racing/audio/register_types.h"

#include "platform/audio/register_types.h"
#include "platform/reflect/type_registry.h"
#include "racing/audio/car_nitro_sound_source.h"
#include "racing/audio/car_sound_source.h"
#include "racing/audio/car_sounds.h"
#include "racing/audio/engine_audio_test.h"

void RegisterRacingCarAudioTypes() {
  using engine::Behaviour;
  using engine::Reflect;
  engine::RegisterAudioTypes();

  Reflect<CarSoundSource>("CarSoundSource")
      .Base<Behaviour>()
      .Field("source", &CarSoundSource::source)
      .Method("Play", &CarSoundSource::Play)
      .Method("Stop", &CarSoundSource::Stop)
      .Method("Pause", &CarSoundSource::Pause)
      .Method("Resume", &CarSoundSource::Resume);
  Reflect<CarSoundFadingSource>("CarSoundFadingSource")
      .Base<CarSoundSource>()
      .Field("fadeInTime", &CarSoundFadingSource::fadeInTime)
      .Field("fadeOutTime", &CarSoundFadingSource::fadeOutTime)
      .Method("FadePlay", &CarSoundFadingSource::FadePlay)
      .Method("FadeStop", &CarSoundFadingSource::FadeStop)
      .Method("FadeFinished", &CarSoundFadingSource::FadeFinished);
  Reflect<CarNitroSoundSource>("CarNitroSoundSource")
      .Base<Behaviour>()
      .Field("start", &CarNitroSoundSource::start)
      .Field("idle", &CarNitroSoundSource::idle)
      .Field("end", &CarNitroSoundSource::end)
      .Field("debugStart", &CarNitroSoundSource::debugStart)
      .Method("StartNitro", &CarNitroSoundSource::StartNitro)
      .Method("StopNitro", &CarNitroSoundSource::StopNitro)
      .Method("FadeOutStart", &CarNitroSoundSource::FadeOutStart)
      .Method("FadeOutIdle", &CarNitroSoundSource::FadeOutIdle)
      .Method("FadeInIdle", &CarNitroSoundSource::FadeInIdle)
      .Method("FadeInEnd", &CarNitroSoundSource::FadeInEnd)
      .Method("Pause", &CarNitroSoundSource::Pause)
      .Method("Resume", &CarNitroSoundSource::Resume);
  Reflect<CarSounds>("CarSounds")
      .Base<Behaviour>()
      .Field("engineSource", &CarSounds::engineSource)
      .Field("engineThrottlePitchFactor", &CarSounds::engineThrottlePitchFactor)
      .Field("engineIdleSource", &CarSounds::engineIdleSource)
      .Field("engineNoThrottlePitchFactor", &CarSounds::engineNoThrottlePitchFactor)
      .Field("brakeSource", &CarSounds::brakeSource)
      .Field("skidSource", &CarSounds::skidSource)
      .Field("crashHighSource", &CarSounds::crashHighSource)
      .Field("crashLowSource", &CarSounds::crashLowSource)
      .Field("nitroSource", &CarSounds::nitroSource)
      .Method("StartEngine", &CarSounds::StartEngine)
      .Method("StartNitro", &CarSounds::StartNitro)
      .Method("StopNitro", &CarSounds::StopNitro)
      .Method("Paused", &CarSounds::Paused)
      .Method("Resumed", &CarSounds::Resumed)
      .Method("StopScrape", &CarSounds::StopScrape);
  Reflect<EngineAudioTest>("EngineAudioTest")
      .Base<Behaviour>()
      .Field("clips", &EngineAudioTest::clips)
      .Field("source", &EngineAudioTest::source)
      .Field("otherSource", &EngineAudioTest::otherSource)
      .Field("intensity", &EngineAudioTest::intensity)
      .Field("maxPitch", &EngineAudioTest::maxPitch);
  Reflect<EngineAudioTest2>("EngineAudioTest2").Base<EngineAudioTest>();
}
