#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

enum class OptionsBarType { Music = 0, Sound = 1, Gyro = 2 };

NLOHMANN_JSON_SERIALIZE_ENUM(OptionsBarType, {{OptionsBarType::Music, "Music"},
                                              {OptionsBarType::Sound, "Sound"},
                                              {OptionsBarType::Gyro, "Gyro"}})

// A settings slider: a knob between two local x positions and a fill scaled with it, mapping
// 0..100 % onto one setting's range. It serves the options screen and the race's pause window,
// so it lives with the race's interface, below the menus.
class OptionsBar : public engine::Behaviour {
 public:
  static void DeclareType();

  float startX = 0.0f;
  float endX = 1.0f;
  float length = 1.0f;
  float currentValue = 0.0f;
  float startValue = 0.0f;
  float endValue = 1.0f;
  engine::Ref<engine::GameObject> slider;
  engine::Ref<engine::GameObject> bar;
  engine::Ref<engine::TextMesh> labelDisplay;
  std::string label;
  OptionsBarType barType = OptionsBarType::Music;

  void Start() override;
  virtual void Init();
  virtual void Refresh();
  // A knob position in the bar's own x coordinate.
  virtual void SliderMoved(float coordinate);
  virtual void ChangeValue(float value);

 private:
  float Setting() const;
  engine::Vector3 barInitialScale{1.0f};
};
