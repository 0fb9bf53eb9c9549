/*
 * Adds up frame time while the component is enabled and turns seconds into clock text. Run and
 * Stop only switch the enabled flag, which works because the engine updates enabled components
 * alone. The time is static, so it can be read without an instance; a newly created Timer sets it
 * to zero and waits for Run.
 */
#include "core/clock/timer.h"

#include <cmath>
#include <cstdint>

#include "core/extensions/save_text.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/time/game_time.h"

float Timer::time = 0.0f;
engine::Ref<Timer> Timer::instance;

namespace {
const engine::GlobalState::SignUp reset([] {
  Timer::time = 0.0f;
});
}  // namespace

std::string Timer::builder = [] {
  std::string text;
  text.reserve(10);
  return text;
}();

namespace {

// Whole units of `seconds * scale`, truncated toward zero. The product is taken in double so
// that 1.15 s gives 114 hundredths as the float's true value says, not a rounded-up 115.
int64_t Truncated(float seconds, double scale) {
  const double value = static_cast<double>(seconds) * scale;
  // NaN and infinity have no integer value, so they read as 0.
  if (!std::isfinite(value)) return 0;
  // Converting a double beyond the int64_t range is undefined, so larger values stop at this
  // limit.
  constexpr double kLimit = 9.0e15;
  if (value > kLimit) return static_cast<int64_t>(kLimit);
  if (value < -kLimit) return -static_cast<int64_t>(kLimit);
  return static_cast<int64_t>(value);
}

void AppendTwoDigits(std::string& out, int64_t value) {
  // Pads but never cuts: 7 gives "07" and 123 stays "123", so hours can run past two digits.
  if (value >= 0 && value < 10) out += '0';
  out += std::to_string(value);
}

}  // namespace

void Timer::OnCreate() {
  if (instance) engine::Log::Error("[Timer] Initializing second instance!");
  // The newest clock takes over as the instance, even after the error above.
  instance.Reset(this);
  time = 0.0f;
  SetEnabled(false);
}

void Timer::OnDestroy() {
  // A replaced clock must not take the newer one with it.
  if (instance.Get() == this) instance.Reset();
}

void Timer::Update() { time += engine::Time::DeltaTime(); }

void Timer::Run() { SetEnabled(true); }

void Timer::Stop() { SetEnabled(false); }

void Timer::ResetTime() {
  SetEnabled(false);
  time = 0.0f;
}

std::string Timer::FormatTime(float seconds) {
  StringBuilderExtensions::Clear(builder);
  // All parts come from whole hundredths: 6000 to a minute, 360000 to an hour. 83.456 s gives
  // 8345, so 1 minute, 23 seconds and 45 hundredths: "01:23.45".
  const int64_t c = Truncated(seconds, 100.0);
  if (c >= 360000) {
    AppendTwoDigits(builder, c / 360000);
    builder += ':';
    AppendTwoDigits(builder, (c % 360000) / 6000);
  } else {
    AppendTwoDigits(builder, c / 6000);
  }
  builder += ':';
  AppendTwoDigits(builder, (c % 6000) / 100);
  builder += '.';
  AppendTwoDigits(builder, c % 100);
  return builder;
}

std::string Timer::FormatSeconds(float seconds) {
  StringBuilderExtensions::Clear(builder);
  // 3725.9 s is cut to 3725; taking off 1 hour leaves 125, which gives "01:02:05".
  int64_t s = Truncated(seconds, 1.0);
  if (s >= 3600) {
    AppendTwoDigits(builder, s / 3600);
    builder += ':';
    s %= 3600;
  }
  AppendTwoDigits(builder, s / 60);
  builder += ':';
  AppendTwoDigits(builder, s % 60);
  return builder;
}

void Timer::DeclareType() {

  engine::Reflect<Timer>("Timer")
      .Base<engine::Behaviour>()
      .Method("Run", &Timer::Run)
      .Method("Stop", &Timer::Stop)
      .Method("ResetTime", &Timer::ResetTime);
}
