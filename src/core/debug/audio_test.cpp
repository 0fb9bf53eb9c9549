/*
 * Draws two debug buttons each frame and sets the source's pitch from the one pressed; it does not
 * start playback.
 */
#include "core/debug/audio_test.h"

#include "platform/audio/audio_source.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/debug_gui.h"

void AudioTest::Update() {
  const bool normal = engine::DebugGui::Button(engine::Rect{0, 0, 100, 100}, "Normal");
  const bool reverse = engine::DebugGui::Button(engine::Rect{100, 0, 100, 100}, "Reverse");
  // Checked after both buttons are drawn, so they stay on screen without a source.
  engine::AudioSource* played = source.Get();
  if (!played) return;
  if (normal) played->SetPitch(1.0f);
  if (reverse) played->SetPitch(-1.0f);
}

void AudioTest::DeclareType() {
  engine::Reflect<AudioTest>("AudioTest").Base<engine::Behaviour>().Field("source", &AudioTest::source);
}
