/*
 * Turns one frame's reports into the state the game reads. Touches and keys take the events first,
 * the axes then read the freshly stepped keys, and the pointer and tilt follow. Tilt comes from
 * real sensor readings when the frame carries them, otherwise from the emulator, and DeviceInfo is
 * told which.
 */
#include "platform/input/input_state.h"

#include <cmath>

#include "platform/input/device_info.h"

namespace engine {

void InputState::Reset() { *this = InputState(); }

void InputState::Step(const InputFrame& frame, float deltaTime) {
  for (const InputEvent& event : frame.events) {
    if (event.type == InputEvent::Type::FocusLost) focused_ = false;
    if (event.type == InputEvent::Type::FocusGained) focused_ = true;
  }
  touches_.Step(frame.events, multiTouch_);
  keys_.Step(frame.events);
  axes_.Step(keys_, frame.stick, deltaTime);

  if (frame.mousePosition) pointer_ = *frame.mousePosition;
  // A touch overrides the mouse. Touches are sorted by when they began, so the pointer follows the
  // oldest one.
  if (!Touches().empty()) pointer_ = Touches().front().position;

  if (frame.sensors) {
    const SensorReadings& s = *frame.sensors;
    DeviceInfo::SetSensors(s.hasGyroscope, s.hasAccelerometer, false);
    gyro_.Update(s.hasGyroscope, s.gravity);
    acceleration_ = s.hasAccelerometer ? s.acceleration : Vector3(0.0f);
  } else {
    // Arrows or A/D lean the emulated device, or the stick where it leans further.
    float steer = InputAxes::KeyDirection(keys_, KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (std::abs(frame.stick.x) > std::abs(steer)) steer = frame.stick.x;
    emulator_.Step(steer, deltaTime);
    DeviceInfo::SetSensors(true, true, true);
    gyro_.Update(true, emulator_.Gravity());
    acceleration_ = emulator_.Gravity();
  }
}

}  // namespace engine
