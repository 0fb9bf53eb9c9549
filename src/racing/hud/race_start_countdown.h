#pragma once
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/math/vector_math.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"

// The four-step start countdown: a texture of five rows shown one after another with a low
// beep per step and a high beep on the fourth, on an object with a renderer and an audio
// source under the race overlay.
class RaceStartCountdown : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr float rowHeight = 0.2f;
  static constexpr int highBeepStep = 4;

  std::shared_ptr<engine::Material> mat;
  engine::Vector2 textureOffset{0.0f};
  int seconds = 0;
  int currentSecond = 0;
  std::shared_ptr<engine::AudioClip> lowClip;
  std::shared_ptr<engine::AudioClip> highClip;
  // The delay before each step.
  std::vector<float> times{0.0f, 1.5f, 1.5f, 1.5f, 1.0f};

  // Takes the renderer's material and offset; the beeps follow the sound volume.
  void Init();
  void Play(int steps);
  void Tick();

 private:
  void ShowRow(int row);
  bool volumeApplied = false;
};
