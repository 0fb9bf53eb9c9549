#pragma once
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// The race clock: counts game time while enabled (running), and formats race and countdown
// times. One per race scene.
class Timer : public engine::Behaviour {
 public:
  static void DeclareType();

  static Timer* Instance() { return instance.Get(); }
  // Race time in seconds.
  static float time;

  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

  void Run();
  // Keeps the time.
  void Stop();
  void ResetTime();

  std::string FormattedTime() const { return FormatTime(time); }
  // "mm:ss.hh" under an hour, "hh:mm:ss.hh" from an hour on; hundredths are cut, never rounded.
  static std::string FormatTime(float seconds);
  // "mm:ss", or "hh:mm:ss" from an hour on.
  static std::string FormatSeconds(float seconds);

 private:
  static engine::Ref<Timer> instance;
  // Shared by the format operations, so they are not reentrant.
  static std::string builder;
};
