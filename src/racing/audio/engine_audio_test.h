#pragma once
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// Development harness for engine-sound clip bands: a slider sets the engine's intensity, each
// band of it plays its own clip (at the same play time as the last), pitched up across the band.
// Attached by hand in a test scene. This one cross-fades two sources at each band change.
class EngineAudioTest : public engine::Behaviour {
 public:
  static void DeclareType();

  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  engine::Ref<engine::AudioSource> source;
  engine::Ref<engine::AudioSource> otherSource;
  float intensity = 0.0f;
  float maxPitch = 0.5f;
  int band = 0;
  // Width of one band: 1 / number of clips.
  float w = 1.0f;
  // Cross-fade position.
  float p = 0.5f;

  void OnCreate() override;
  void Update() override;

 protected:
  // The harness's buttons and slider; false when it has no clips to play.
  bool Gui();
  // Steps the band toward the intensity; true when it changed.
  bool StepBand();
  void Pitch(engine::AudioSource& current) const;
  // Moves `target` onto `clip` at `time` seconds and plays it.
  static void PlayAt(engine::AudioSource& target, const std::shared_ptr<engine::AudioClip>& clip, float time);
  std::shared_ptr<engine::AudioClip> ClipAt(size_t index) const;
};

// The same bands on one source, without the cross-fade.
class EngineAudioTest2 : public EngineAudioTest {
 public:
  static void DeclareType();

  void Update() override;
};
