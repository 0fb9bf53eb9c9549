/*
 * Plays the start countdown by moving a texture one row per step. Init must run before Play to
 * take the material; Play shows row 0 and schedules Tick, which then schedules itself with the
 * next delay until the steps are used up.
 */
#include "racing/hud/race_start_countdown.h"

#include "core/extensions/script_extensions.h"
#include "data/options.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

void RaceStartCountdown::Init() {
  if (engine::Renderer* renderer = GetComponent<engine::Renderer>()) {
    mat = renderer->Material();
    textureOffset = mat->MainTextureOffset();
  }
  // Once only: a second Init must not lower the beeps again.
  if (volumeApplied) return;
  if (engine::AudioSource* audio = GetComponent<engine::AudioSource>()) {
    // Multiplies the source's own volume: 0.8 at a sound setting of 0.5 gives 0.4, and a second
    // pass would give 0.2.
    audio->SetVolume(audio->Volume() * Options::SoundVolume());
    volumeApplied = true;
  }
}

void RaceStartCountdown::Play(int steps) {
  seconds = steps;
  currentSecond = 0;
  ShowRow(currentSecond);
  gameObject().SetActive(true);
  ScriptExtensions::Invoke(this, &RaceStartCountdown::Tick, times.empty() ? 0.0f : times[0]);
}

// With 4 steps and the default delays, rows 1 to 4 appear at 0, 1.5, 3 and 4.5 seconds, and the
// fifth tick hides the object at 5.5.
void RaceStartCountdown::Tick() {
  currentSecond += 1;
  if (engine::AudioSource* audio = GetComponent<engine::AudioSource>()) {
    audio->SetClip(currentSecond == highBeepStep ? highClip : lowClip);
    audio->Play();
  }
  if (currentSecond > seconds) {
    CancelInvoke();
    gameObject().SetActive(false);
    return;
  }
  ShowRow(currentSecond);
  if (currentSecond < static_cast<int>(times.size())) {
    ScriptExtensions::Invoke(this, &RaceStartCountdown::Tick, times[static_cast<size_t>(currentSecond)]);
  }
}

void RaceStartCountdown::ShowRow(int row) {
  // Row 3 gives a Y offset of 0.6; X stays as Init found it.
  if (mat) mat->SetMainTextureOffset(engine::Vector2(textureOffset.x, static_cast<float>(row) * rowHeight));
}

void RaceStartCountdown::DeclareType() {
  engine::Reflect<RaceStartCountdown>("RaceStartCountdown")
      .Base<engine::Behaviour>()
      .Field("textureOffset", &RaceStartCountdown::textureOffset)
      .Field("seconds", &RaceStartCountdown::seconds)
      .Field("currentSecond", &RaceStartCountdown::currentSecond)
      .Field("lowClip", &RaceStartCountdown::lowClip)
      .Field("highClip", &RaceStartCountdown::highClip)
      .Field("times", &RaceStartCountdown::times)
      .Method("Tick", &RaceStartCountdown::Tick);
}
