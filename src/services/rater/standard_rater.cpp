#include "services/rater/standard_rater.h"

#include "core/app/session_info.h"
#include "frontend/menus/menu_control.h"
#include "frontend/popups/popup_manager.h"
#include "platform/reflect/type_registry.h"
#include "platform/scenes/scene_manager.h"

void StandardRater::Init() {
  engine::Ref<StandardRater> self(this);
  StandardRaterBase::Init(SessionInfo::Session, SessionInfo::GameCounter, SessionInfo::GameBalance,
                          SessionInfo::WonInARow, CanShowRaterWindow, [self] {
                            if (self) self->ShowRaterWindow();
                          });
  // Every menu scene brings a new menu controller to listen to.
  auto& loaded = engine::SceneManager::Get().sceneLoaded;
  loaded.Remove(this, &StandardRater::SceneLoaded);
  loaded.Add(this, &StandardRater::SceneLoaded);
}

bool StandardRater::CanShowRaterWindow() {
  return engine::SceneManager::Get().ActiveSceneName() == MenuScene;
}

void StandardRater::ShowRaterWindow() {
  engine::Log::Info(GetTag() + "Opening the rating window");
  // The popup may outlive this object at shutdown, so its answers go through a handle.
  engine::Ref<StandardRater> self(this);
  PopupManager::CreateRaterPopup([self] { if (self) self->NoAction(); },
                                 [self] { if (self) self->LowAction(); },
                                 [self] { if (self) self->HighAction(); });
}

// The menu controller is made with its scene and starts in the next frame, so it is listened to
// before it can come back from a race.
void StandardRater::SceneLoaded(const std::string& name) {
  MenuControl* menu = MenuControl::instance.Get();
  if (name != MenuScene || !menu) return;
  menu->returnedFromRace.Add(this, &StandardRater::MenuReturnedFromRace);
}

void StandardRater::MenuReturnedFromRace() { Show(RaceReturnTrigger); }

void StandardRater::DeclareType() {
  engine::Reflect<StandardRater>("StandardRater").Base<engine::Behaviour>();
}
