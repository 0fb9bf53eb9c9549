#include "racing/hud/race_loader.h"

#include "core/script_extensions.h"
#include "data/race_data.h"
#include "platform/base/log.h"
#include "platform/scenes/scene_manager.h"
#include "platform/time/game_time.h"
#include "platform/scene/world.h"

engine::Ref<RaceLoader> RaceLoader::instance;
EventExtensions::EventDelegate RaceLoader::LoadingFinishedEvent;
EventExtensions::EventDelegate RaceLoader::HidingFinishedEvent;

void RaceLoader::Init() {
  instance.Reset(this);
  raceData = RaceData::current.get();
  gameObject().SetPersistent();
  gameObject().SetActive(true);
  ScriptExtensions::Reinvoke(this, &RaceLoader::ShowFinished, showTime);
}

void RaceLoader::ShowFinished() { ScriptExtensions::StartRoutine(this, &RaceLoader::Load); }

engine::Routine RaceLoader::Load() {
  const std::string scene = raceData ? raceData->GetTrackSceneName() : std::string("TrackTest");
  auto operation = engine::SceneManager::Get().LoadSceneAsync(scene, true);
  co_await engine::WaitFor(operation);
  if (!operation->Succeeded()) {
    // Nothing would ever hide the screen.
    engine::Log::Error(engine::Str("[RaceLoader] The track scene \"", scene, "\" did not load"));
    Hide();
    co_return;
  }
  float extra = extraLoadingTime;
  while (extra > 0) {
    co_await engine::NextFrame();
    extra -= engine::Time::DeltaTime();
  }
  isLoaded = true;
  EventExtensions::Fire(LoadingFinishedEvent);
}

void RaceLoader::Hide() {
  EventExtensions::Fire(HidingFinishedEvent);
  engine::Destroy(&gameObject());
}
