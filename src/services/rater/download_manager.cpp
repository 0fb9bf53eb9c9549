/*
 * Downloads a text without blocking the game. The static entry point puts a component on a
 * throwaway object, and a routine there polls the request until it ends or the time budget is
 * spent. The routine then reports through one of the two callbacks and destroys the object.
 */
#include "services/rater/download_manager.h"

#include "platform/base/log.h"
#include "platform/net/reachability.h"
#include "platform/net/web_requests.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/time/game_time.h"

namespace Vexlo::Rater::Controller {

void DownloadManager::GetText(const std::string& url, Callback onSuccess, Callback onFailure) {
  if (engine::Reachability::Current() == engine::NetworkReachability::NotReachable) {
    onFailure("No internet");
    return;
  }
  engine::GameObject* object = engine::GameObject::Create("DownloadManagerInstance");
  object->SetPersistent();
  DownloadManager* manager = object->AddComponent<DownloadManager>();
  manager->StartRoutine("Download", manager->Download(url, std::move(onSuccess), std::move(onFailure)));
}

// The arguments are taken by value because the routine is still running after the caller's own
// strings and callbacks may be gone.
engine::Routine DownloadManager::Download(std::string url, Callback onSuccess, Callback onFailure) {
  co_await engine::NextFrame();
  double budget = kBudgetSeconds;
  double lastCheck = engine::Time::RealtimeSinceStartup();
  std::shared_ptr<engine::WebRequest> request = engine::WebRequests::Get(url);
  while (budget >= 0 && !request->IsDone()) {
    const double checked = engine::Time::RealtimeSinceStartup();
    // Real elapsed time is charged, not a fixed step: a check 0.3 s after the last takes the
    // budget from 5.0 to 4.7.
    budget -= checked - lastCheck;
    lastCheck = checked;
    co_await engine::WaitRealSeconds(0.1f);
  }
  // Tested first, so a response that arrives after the budget went negative still counts as timed
  // out.
  if (budget < 0) {
    engine::Log::Info(std::string(Tag) + "TimeOutError");
    onFailure("Timed out");
  } else if (request->HasError()) {
    engine::Log::Info(std::string(Tag) + request->Error());
    onFailure(request->Error());
  } else {
    onSuccess(request->Text());
  }
  // Dropping the request cancels it when it still runs.
  request.reset();
  engine::World::Get().Destroy(&gameObject());
}

void DownloadManager::DeclareType() {
  engine::Reflect<Vexlo::Rater::Controller::DownloadManager>("DownloadManager")
      .Base<engine::Behaviour>();
}

}  // namespace Vexlo::Rater::Controller
