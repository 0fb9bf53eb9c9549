#include "services/rater/standard_rater.h"

#include "core/app/session_info.h"
#include "platform/scenes/scene_manager.h"

void StandardRater::Init() {
  engine::Ref<StandardRater> self(this);
  StandardRaterBase::Init(SessionInfo::Session, SessionInfo::GameCounter, SessionInfo::GameBalance,
                          SessionInfo::WonInARow, CanShowRaterWindow, [self] {
                            if (self) self->ShowRaterWindow();
                          });
}

bool StandardRater::CanShowRaterWindow() {
  return engine::SceneManager::Get().ActiveSceneName() == MenuScene;
}

void StandardRater::ShowRaterWindow() {
  engine::Log::Info(GetTag() + "Opening the rating window");
}
