/*
 * Turns held keys and a stick position into two smoothed axes. Step must run once a frame, as it
 * advances the key values by the time passed; Get only reads the outcome.
 */
#include "platform/input/input_axes.h"

#include <cmath>
#include <set>
#include <string>

#include "platform/base/log.h"

namespace engine {
namespace {

constexpr float kRate = 3.0f;

// From -0.5 towards 1 with 0.02 s passed, the value snaps to 0 and then moves to 0.06. A target of
// 0 skips the snap, so release is gradual.
float Follow(float value, float target, float deltaTime) {
  if (target != 0.0f && value != 0.0f && (target > 0.0f) != (value > 0.0f)) value = 0.0f;
  return math::MoveTowards(value, target, kRate * deltaTime);
}

// On a tie the keys win.
float Stronger(float keys, float stick) { return std::fabs(stick) > std::fabs(keys) ? stick : keys; }

}  // namespace

float InputAxes::KeyDirection(const KeyTracker& keys, KeyCode negative, KeyCode negativeAlt, KeyCode positive,
                              KeyCode positiveAlt) {
  float direction = 0.0f;
  // Opposite keys held together cancel to 0.
  if (keys.Held(negative) || keys.Held(negativeAlt)) direction -= 1.0f;
  if (keys.Held(positive) || keys.Held(positiveAlt)) direction += 1.0f;
  return direction;
}

void InputAxes::Step(const KeyTracker& keys, const Vector2& stick, float deltaTime) {
  const float h = KeyDirection(keys, KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
  const float v = KeyDirection(keys, KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
  // The key values are kept apart from the results, so a leaning stick does not disturb their
  // ramp.
  horizontalKeys_ = Follow(horizontalKeys_, h, deltaTime);
  verticalKeys_ = Follow(verticalKeys_, v, deltaTime);
  horizontal_ = Stronger(horizontalKeys_, stick.x);
  vertical_ = Stronger(verticalKeys_, stick.y);
}

float InputAxes::Get(std::string_view name) const {
  if (name == "Horizontal") return horizontal_;
  if (name == "Vertical") return vertical_;
  // Shared by all instances.
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(name)).second) Log::Error(Str("[Input] No input axis named \"", name, "\""));
  return 0.0f;
}

}  // namespace engine
