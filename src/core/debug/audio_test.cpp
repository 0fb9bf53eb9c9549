#include "core/debug/audio_test.h"

#include "platform/audio/audio_source.h"
#include "platform/render/debug_gui.h"

void AudioTest::Update() {
  const bool normal = engine::DebugGui::Button(engine::Rect{0, 0, 100, 100}, "Normal");
  const bool reverse = engine::DebugGui::Button(engine::Rect{100, 0, 100, 100}, "Reverse");
  engine::AudioSource* played = source.Get();
  if (!played) return;
  if (normal) played->SetPitch(1.0f);
  if (reverse) played->SetPitch(-1.0f);
}
