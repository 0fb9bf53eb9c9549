/*
 * Plays an engine sound made of several clips, each covering an equal band of an intensity slider.
 * Every frame draws the controls, moves the band by at most one step and bends the pitch within
 * it. On a band change the first variant cross-fades between two sources, while the second
 * switches the clip on one.
 */
#include "racing/audio/engine_audio_test.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/math/vector_math.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/debug_gui.h"
#include "platform/time/game_time.h"

namespace math = engine::math;

// Four clips give a band width of 0.25. The clips must be assigned by now, as the width is not
// computed again.
void EngineAudioTest::OnCreate() { w = clips.empty() ? 1.0f : 1.0f / static_cast<float>(clips.size()); }

std::shared_ptr<engine::AudioClip> EngineAudioTest::ClipAt(size_t index) const {
  return index < clips.size() ? clips[index] : nullptr;
}

void EngineAudioTest::PlayAt(engine::AudioSource& target, const std::shared_ptr<engine::AudioClip>& clip,
                             float time) {
  if (!clip) return;
  target.SetClip(clip);
  // The position comes from another clip, which may be longer than this one.
  target.SetTime(std::min(time, clip->Length()));
  target.Play();
}

bool EngineAudioTest::Gui() {
  using engine::DebugGui;
  using engine::Rect;
  // The button is tested first so that it is drawn even without a source.
  if (DebugGui::Button(Rect{0, 0, 100, 40}, "Normal") && source) PlayAt(*source, ClipAt(0), source->Time());
  if (DebugGui::Button(Rect{100, 0, 100, 40}, "Reverse") && source) PlayAt(*source, ClipAt(1), source->Time());
  intensity = DebugGui::HorizontalSlider(Rect{0, 50, 300, 30}, intensity, 0.0f, 1.0f);
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", intensity);
  DebugGui::Box(Rect{310, 50, 80, 30}, text);
  // Callers stop on false; with no clips, StepBand would clamp to an upper bound of -1.
  return !clips.empty();
}

bool EngineAudioTest::StepBand() {
  const int before = band;
  // With four clips, a slider jump from 0 to 0.9 takes three frames to reach band 3.
  if (intensity < 1.0f && intensity > w * static_cast<float>(band + 1)) {
    ++band;
  } else if (intensity < static_cast<float>(band) * w) {
    --band;
  }
  band = std::clamp(band, 0, static_cast<int>(clips.size()) - 1);
  return band != before;
}

void EngineAudioTest::Pitch(engine::AudioSource& current) const {
  // Starts at 1 on the band's lower edge: with maxPitch 0.5, width 0.25 and band 1, intensity
  // 0.375 gives 1.25.
  current.SetPitch(maxPitch * (intensity - static_cast<float>(band) * w) / w + 1.0f);
}

void EngineAudioTest::Update() {
  if (!Gui()) return;
  if (StepBand() && source) {
    // The other source takes the new band where the current one stands.
    if (otherSource) {
      PlayAt(*otherSource, ClipAt(static_cast<size_t>(band)), source->Time());
      // From here `source` is the incoming one, which the volume and pitch lines below rely on.
      std::swap(source, otherSource);
    } else {
      PlayAt(*source, ClipAt(static_cast<size_t>(band)), source->Time());
    }
    // `p` counts seconds: the new source is silent until 0 and full at 1, the old one full until
    // 0.5 and silent at 1.5, so the cross-fade lasts two seconds.
    p = -0.5f;
  }
  if (!source) return;
  source->SetVolume(math::Clamp01(p));
  if (otherSource) otherSource->SetVolume(math::Clamp01(1.5f - p));
  p = std::min(p + engine::Time::DeltaTime(), 1.5f);
  Pitch(*source);
}

void EngineAudioTest2::Update() {
  if (!Gui()) return;
  if (StepBand() && source) PlayAt(*source, ClipAt(static_cast<size_t>(band)), source->Time());
  if (source) Pitch(*source);
}

void EngineAudioTest::DeclareType() {
  engine::Reflect<EngineAudioTest>("EngineAudioTest")
      .Base<engine::Behaviour>()
      .Field("clips", &EngineAudioTest::clips)
      .Field("source", &EngineAudioTest::source)
      .Field("otherSource", &EngineAudioTest::otherSource)
      .Field("intensity", &EngineAudioTest::intensity)
      .Field("maxPitch", &EngineAudioTest::maxPitch);
}

void EngineAudioTest2::DeclareType() {
  engine::Reflect<EngineAudioTest2>("EngineAudioTest2").Base<EngineAudioTest>();
}
