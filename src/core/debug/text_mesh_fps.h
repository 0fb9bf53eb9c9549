/*
 * Keeps a running sum and count of frame samples, which a routine turns into text and colour at
 * each refresh.
 */
#pragma once
#include <string>

#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class TextMesh;
}

// A frame-rate readout on a text mesh, refreshed every `frequency` seconds of real time.
class TextMeshFPS : public engine::Behaviour {
 public:
  static void DeclareType();

  // When false the mesh keeps its own colour, while CurrentColor still follows the rate.
  bool updateColor = true;
  float frequency = 0.5f;
  // Digits after the decimal point, held to 0 to 10 when shown.
  int nbDecimal = 1;
  engine::Ref<engine::TextMesh> display;

  void Start() override;
  void Update() override;
  engine::Routine FPS();

  const std::string& Text() const { return sFPS; }
  const engine::Color& CurrentColor() const { return color; }

 private:
  void Show();

  // Sum of the samples since the last refresh; cleared together with `frames`, since the average
  // is their quotient.
  float accum = 0.0f;
  int frames = 0;
  engine::Color color = engine::Color::White();
  std::string sFPS;
};
