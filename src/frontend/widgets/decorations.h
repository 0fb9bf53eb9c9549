#pragma once
#include <memory>

#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class Material;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// The player's experience and the next level's requirement as text, kept up to date while shown.
class XPDisplayBar : public engine::Behaviour {
 public:
  static void DeclareType();
  engine::Ref<engine::TextMesh> display;

  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
};

// Pulses a sprite's colour between two colours while enabled.
class SpritePulser : public engine::Behaviour {
 public:
  static void DeclareType();
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Color from = engine::Color::White();
  engine::Color to = engine::Color::White();
  float speed = 1.0f;

  void Update() override;
  void Play();
  void Stop();
};

// The main play button's underlay, pulsing eight radians a second.
class MainPlayUnderlayBlinker : public engine::Behaviour {
 public:
  static void DeclareType();
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Color from = engine::Color::White();
  engine::Color to = engine::Color::White();

  void Update() override;
};

// One shine sweep over a button sprite: "_Progress" of a copy of the shine material runs from
// 1.4 to -0.4 in `animTime`, then the sprite gets its own material back.
class ButtonShineAnimation : public engine::Behaviour {
 public:
  static void DeclareType();
  static constexpr float sweepFrom = 1.4f;
  static constexpr float sweepLength = 1.8f;

  std::shared_ptr<engine::Material> shaderBefore;
  float animTime = 0.5f;
  float currentTime = 0.0f;
  std::shared_ptr<engine::Material> mat;
  std::shared_ptr<engine::Material> matBefore;
  bool endNextFrame = false;
  engine::Ref<engine::SpriteRenderer> display;

  void OnCreate() override { SetEnabled(false); }
  void Update() override;
  void Shine();
  bool IsShining() const { return mat != nullptr; }

 private:
  void Finished();
};

// Moves an element sideways once, when created, for the screen's aspect: laid out for 16:9,
// it keeps its distance from its screen edge (Relative) or its share of the width (Proportional).
class UIFloatingElement : public engine::Behaviour {
 public:
  static void DeclareType();
  enum class UIFloatSide { Left = 0, Right = 1 };
  enum class UIFloatType { Relative = 0, Proportional = 1 };

  UIFloatSide side = UIFloatSide::Left;
  UIFloatType type = UIFloatType::Relative;
  float designLimit = 1.7777f;

  void OnCreate() override;
  static float Place(float x, UIFloatSide side, UIFloatType type, float designLimit, float range);
};
