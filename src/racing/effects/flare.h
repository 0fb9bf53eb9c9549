#pragma once
#include <memory>

#include "platform/render/material.h"
#include "platform/scene/behaviour.h"

// A light flare that flickers between two brightnesses, frame by frame.
class Flare : public engine::Behaviour {
 public:
  static void DeclareType();

  float colorAmpMin = 0.8f;
  float colorAmpMax = 1.2f;
  std::shared_ptr<engine::Material> mat;
  int step = 0;

  void Start() override;
  void Update() override;
};

// A glow that pulses forever: its alpha runs up to 1 and back to 0, `glowTime` seconds a pulse.
class Glow : public engine::Behaviour {
 public:
  static void DeclareType();

  float glowTime = 1.0f;

  void Start() override;
  void FadeIn();
  void FadeOut();
};
