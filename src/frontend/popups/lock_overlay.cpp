/*
 * Fills in the overlays that tell why a card is locked: a level, a trophy, a completion percentage
 * or a time left. An overlay is made through the Create template in the header, which calls Spawn
 * here, and then gets its value from its own setter. Displays that are not wired are skipped.
 */
#include "frontend/popups/lock_overlay.h"

#include <algorithm>

#include "core/extensions/creation_helper.h"
#include "core/extensions/helper.h"
#include "data/sprite_manager.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/world.h"

engine::GameObject* LockOverlay::Spawn(const std::string& path, engine::Transform* parent,
                                       const engine::Vector3& position) {
  return CreationHelper::SpawnLocal(path, parent, position);
}

// Keeps the object for later use, while Remove destroys it.
void LockOverlay::Hide() { gameObject().SetActive(false); }

void LockOverlay::Remove() { engine::Destroy(&gameObject()); }

void LevelLockOverlay::SetLevel(int level) {
  // Levels count from 0 in the data and from 1 on screen, so level 4 reads "5".
  if (levelDisplay) levelDisplay->text = std::to_string(level + 1);
}

void TrophyLockOverlay::SetTrophy(GoalTrophy trophy) {
  const SpriteManager* sprites = SpriteManager::Instance();
  // Without the sprite manager the template's own icon stays.
  if (trophyDisplay && sprites) trophyDisplay->sprite = sprites->GetTrophyIcon(trophy);
}

void CompletionLockOverlay::SetCompletion(int completion) {
  if (display) display->text = "GET " + std::to_string(completion) + "%";
}

void TimeLockOverlay::Countdown(int seconds) {
  gameObject().SetActive(true);
  // Countdown(3) stores 4; the Refresh below shows 4 at once and leaves 3 for the next tick, so 0
  // appears after four seconds.
  secondsToGo = seconds + 1;
  Refresh();
  // Stops the repeat of an earlier Countdown. With two running, the time would drop by two each
  // second.
  CancelInvoke();
  InvokeRepeating("Refresh", 1.0f, 1.0f);
}

void TimeLockOverlay::Refresh() {
  if (display) display->text = Helper::SecondsToTimeString(secondsToGo);
  // The text is written before the step down, so the field runs one second ahead of the display
  // until both rest at 0. The repeat goes on and keeps writing 0.
  secondsToGo = std::max(secondsToGo - 1, 0);
}

void LockOverlay::DeclareType() {
  engine::Reflect<LockOverlay>("LockOverlay")
      .Base<engine::Behaviour>()
      .Method("Remove", &LockOverlay::Remove);
}

void LevelLockOverlay::DeclareType() {
  engine::Reflect<LevelLockOverlay>("LevelLockOverlay")
      .Base<LockOverlay>()
      .Field("levelDisplay", &LevelLockOverlay::levelDisplay);
}

void TrophyLockOverlay::DeclareType() {
  engine::Reflect<TrophyLockOverlay>("TrophyLockOverlay")
      .Base<LockOverlay>()
      .Field("trophyDisplay", &TrophyLockOverlay::trophyDisplay);
}

void CompletionLockOverlay::DeclareType() {
  engine::Reflect<CompletionLockOverlay>("CompletionLockOverlay")
      .Base<LockOverlay>()
      .Field("display", &CompletionLockOverlay::display);
}

void TimeLockOverlay::DeclareType() {
  engine::Reflect<TimeLockOverlay>("TimeLockOverlay")
      .Base<LockOverlay>()
      .Field("label", &TimeLockOverlay::label)
      .Field("display", &TimeLockOverlay::display)
      .Method("Refresh", &TimeLockOverlay::Refresh);
}
