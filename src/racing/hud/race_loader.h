#pragma once
#include "core/event_extensions.h"
#include "platform/schedule/routine.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class RaceData;

// The loading screen between the menu and a race. It survives the scene change, loads the track
// scene of the current race asynchronously, waits one more second and then tells the race
// controller, which hides and removes it before the race begins.
class RaceLoader : public engine::Behaviour {
 public:
  static engine::Ref<RaceLoader> instance;
  // Raised when the track scene is loaded and the extra second has passed, and when the screen
  // hides.
  static EventExtensions::EventDelegate LoadingFinishedEvent;
  static EventExtensions::EventDelegate HidingFinishedEvent;

  static constexpr float showTime = 1.2f;
  static constexpr float extraLoadingTime = 1.0f;

  bool isLoaded = false;

  // Becomes the loading screen of the current race and starts loading once it has shown.
  void Init();
  void ShowFinished();
  engine::Routine Load();
  // Raises HidingFinishedEvent and removes the screen at once.
  void Hide();

 private:
  RaceData* raceData = nullptr;
};
