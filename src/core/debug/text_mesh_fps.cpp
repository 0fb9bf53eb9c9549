/*
 * Averages the frame rate over each refresh interval: Update adds one sample per frame to a sum
 * and a count, and the routine begun in Start has Show divide them, publish the result and zero
 * both. Start names the routine by text, so "FPS" must match the name registered in DeclareType.
 */
#include "core/debug/text_mesh_fps.h"

#include <algorithm>
#include <cstdio>

#include "platform/reflect/type_registry.h"
#include "platform/render/text_mesh.h"
#include "platform/time/game_time.h"

void TextMeshFPS::Start() { StartRoutine("FPS"); }

void TextMeshFPS::Update() {
  // Unscaled: a paused game (scale 0) reads 0 instead of 0 / 0.
  const float delta = engine::Time::UnscaledDeltaTime();
  if (delta <= 0.0f) return;
  // At scale 1 a frame of 0.02 s adds 50; at scale 0.5 it adds 25.
  accum += engine::Time::TimeScale() / delta;
  ++frames;
}

engine::Routine TextMeshFPS::FPS() {
  for (;;) {
    Show();
    // Real time, so the readout goes on refreshing while the game is paused.
    co_await engine::WaitRealSeconds(frequency);
  }
}

void TextMeshFPS::Show() {
  // With no samples the old text stays, and the division below never meets a zero count.
  if (frames == 0) return;
  const float fps = accum / static_cast<float>(frames);
  char text[64];
  // The clamp keeps the precision from going negative and the text within the buffer.
  std::snprintf(text, sizeof(text), "%.*f FPS", std::clamp(nbDecimal, 0, 10), static_cast<double>(fps));
  sFPS = text;
  if (fps >= 30.0f) {
    color = engine::Color(0.0f, 1.0f, 0.0f);
  } else if (fps > 10.0f) {
    color = engine::Color(1.0f, 0.0f, 0.0f);
  } else {
    color = engine::Color(1.0f, 0.92f, 0.016f);
  }
  if (engine::TextMesh* mesh = display.Get()) {
    mesh->text = sFPS;
    if (updateColor) mesh->color = color;
  }
  accum = 0.0f;
  frames = 0;
}

void TextMeshFPS::DeclareType() {

  engine::Reflect<TextMeshFPS>("TextMeshFPS")
      .Base<engine::Behaviour>()
      .Field("updateColor", &TextMeshFPS::updateColor)
      .Field("frequency", &TextMeshFPS::frequency)
      .Field("nbDecimal", &TextMeshFPS::nbDecimal)
      .Field("display", &TextMeshFPS::display)
      .Routine("FPS", &TextMeshFPS::FPS);
}
