/*
 * Keeps a slider's knob, fill and label in step with one stored setting. currentValue is the
 * shared state, a share from 0 to 1: Init reads it from the setting, SliderMoved derives it from a
 * position, and Refresh draws it. The setting itself is written only by ChangeValue.
 */
#include "racing/hud/options_bar.h"

#include <algorithm>
#include <cmath>

#include "data/options.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {
// Where `value` lies between `from` and `to`, 0..1; 0 for an empty range.
float Fraction(float value, float from, float to) {
  const float span = to - from;
  // An empty range would divide by zero, and a NaN would pass through the clamp unchanged. A
  // reversed range still works: 0.25 between 1 and 0 gives 0.75.
  if (span == 0.0f || !std::isfinite(value)) return 0.0f;
  return std::clamp((value - from) / span, 0.0f, 1.0f);
}
}  // namespace

void OptionsBar::Start() {
  Init();
  Refresh();
}

void OptionsBar::Init() {
  length = endX - startX;
  // Refresh scales the fill from this width, so it has to be read before the first Refresh; read
  // afterwards, an already shortened bar would count as full.
  if (bar) barInitialScale = bar->transform().LocalScale();
  currentValue = Fraction(Setting(), startValue, endValue);
}

float OptionsBar::Setting() const {
  switch (barType) {
    case OptionsBarType::Music:
      return Options::MusicVolume();
    case OptionsBarType::Sound:
      return Options::SoundVolume();
    case OptionsBarType::Gyro:
      return Options::GyroSensitivity();
  }
  // Reached only when barType holds a number outside the enumerators.
  return 0.0f;
}

// With ends at -2 and 2, a coordinate of 1 gives 0.75; positions beyond an end stick to it. The
// value is stored first because Refresh draws from currentValue.
void OptionsBar::SliderMoved(float coordinate) {
  // A bar of no length has nowhere to slide to.
  ChangeValue(length != 0.0f ? std::clamp((coordinate - startX) / length, 0.0f, 1.0f) : 0.0f);
  Refresh();
}

// Takes a share from 0 to 1 without clamping and does not redraw, so the caller follows it with
// Refresh.
void OptionsBar::ChangeValue(float value) {
  currentValue = value;
  // A share of 0.25 on a range from 2 to 6 stores 3.
  const float setting = startValue + (endValue - startValue) * value;
  switch (barType) {
    case OptionsBarType::Music:
      Options::SetMusicVolume(setting);
      break;
    case OptionsBarType::Sound:
      Options::SetSoundVolume(setting);
      break;
    case OptionsBarType::Gyro:
      Options::SetGyroSensitivity(setting);
      break;
  }
}

void OptionsBar::Refresh() {
  if (slider) {
    engine::Transform& knob = slider->transform();
    engine::Vector3 p = knob.LocalPosition();
    p.x = currentValue * length + startX;
    knob.SetLocalPosition(p);
  }
  if (bar) {
    bar->transform().SetLocalScale(
        engine::Vector3(barInitialScale.x * currentValue, barInitialScale.y, barInitialScale.z));
  }
  if (labelDisplay) {
    // The cast cuts off the fraction, so 0.999 reads 99% and only a full bar reads 100%.
    labelDisplay->text = label + " " + std::to_string(static_cast<int>(currentValue * 100.0f)) + "%";
  }
}

void OptionsBar::DeclareType() {
  engine::Reflect<OptionsBar>("OptionsBar")
      .Base<engine::Behaviour>()
      .Field("startX", &OptionsBar::startX)
      .Field("endX", &OptionsBar::endX)
      .Field("currentValue", &OptionsBar::currentValue)
      .Field("startValue", &OptionsBar::startValue)
      .Field("endValue", &OptionsBar::endValue)
      .Field("slider", &OptionsBar::slider)
      .Field("bar", &OptionsBar::bar)
      .Field("labelDisplay", &OptionsBar::labelDisplay)
      .Field("label", &OptionsBar::label)
      .Field("barType", &OptionsBar::barType);
}
