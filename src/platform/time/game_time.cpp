/*
 * Keeps the main loop's clock in one shared static state. BeginFrame turns a frame's length into
 * scaled and unscaled time and returns how many fixed steps are due; the loop brackets each with
 * BeginFixedStep and EndFixedStep, between which DeltaTime and GameTime report fixed-step values.
 * FixedStepAlpha then tells how far the remainder reaches into the next step.
 */
#include "platform/time/game_time.h"

#include "platform/base/global_state.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

struct TimeState {
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  double accumulator = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float timeScale = 1;
  float fixedDelta = 0.02f;
  float maximumDelta = 1.0f / 3.0f;
  float fixedFrameDelta = 0;
  int64_t frameCount = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

TimeState& S() {
  static TimeState state;
  return state;
}

}  // namespace

float Time::DeltaTime() { return S().inFixedStep ? S().fixedDelta : S().delta; }
float Time::UnscaledDeltaTime() { return S().unscaledDelta; }
float Time::GameTime() { return static_cast<float>(GameTimeDouble()); }
double Time::GameTimeDouble() { return S().inFixedStep ? S().fixedTime : S().time; }
float Time::UnscaledTime() { return static_cast<float>(S().unscaledTime); }
double Time::UnscaledTimeDouble() { return S().unscaledTime; }

double Time::RealtimeSinceStartup() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now() - S().start).count();
}

float Time::TimeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) { S().timeScale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return S().fixedDelta; }
// The floor keeps BeginFrame's loop finite and FixedStepAlpha's divisor above zero.
void Time::SetFixedDeltaTime(float seconds) { S().fixedDelta = std::max(0.0001f, seconds); }
float Time::MaximumDeltaTime() { return S().maximumDelta; }
int64_t Time::FrameCount() { return S().frameCount; }
int Time::TargetFrameRate() { return S().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
bool Time::InFixedStep() { return S().inFixedStep; }
void Time::SetFixedFrameDelta(float frameDelta) { S().fixedFrameDelta = std::max(0.0f, frameDelta); }
float Time::FixedFrameDelta() { return S().fixedFrameDelta; }

int Time::BeginFrame(double realDelta) {
  TimeState& s = S();
  double unscaled = s.fixedFrameDelta > 0 ? s.fixedFrameDelta : std::max(0.0, realDelta);
  // Caps the catch-up work, in fixed-delta mode too: at the default settings a 2 second stall
  // counts as a third of a second, or 16 steps from an empty accumulator.
  unscaled = std::min(unscaled, static_cast<double>(s.maximumDelta));
  s.frameCount += 1;
  s.unscaledDelta = static_cast<float>(unscaled);
  s.unscaledTime += unscaled;
  const double scaled = unscaled * s.timeScale;
  s.delta = static_cast<float>(scaled);
  s.time += scaled;
  s.accumulator += scaled;
  // With steps of 0.02, an accumulator of 0.05 gives 2 steps and carries about 0.01 into the next
  // frame.
  int steps = 0;
  // A small tolerance keeps a frame that ends exactly on a step from losing it to rounding.
  while (s.accumulator + 1e-9 >= s.fixedDelta) {
    s.accumulator -= s.fixedDelta;
    ++steps;
  }
  // The tolerance can let the last subtraction end slightly below zero.
  if (s.accumulator < 0) s.accumulator = 0;
  return steps;
}

void Time::BeginFixedStep() {
  S().inFixedStep = true;
  S().fixedTime += S().fixedDelta;
}

void Time::EndFixedStep() { S().inFixedStep = false; }

float Time::FixedStepAlpha() {
  // With 0.01 left of a 0.02 step this is 0.5. The clamp matters when the step length is shortened
  // after BeginFrame.
  return static_cast<float>(std::clamp(S().accumulator / S().fixedDelta, 0.0, 1.0));
}

void Time::Reset() {
  // The fixed frame delta outlives a reset; the sign-up below therefore clears it separately.
  const float fixedFrameDelta = S().fixedFrameDelta;
  S() = TimeState();
  S().fixedFrameDelta = fixedFrameDelta;
}

namespace {
const GlobalState::SignUp reset([] {
  Time::Reset();
  Time::SetFixedFrameDelta(0.0f);
});
}  // namespace

}  // namespace engine
