/*
 * Shows and hides windows by switching their objects on and off. BackableWindow adds the back key
 * to this, and LevelUpWindow adds an animation, a closing event and a listener on the player data
 * that opens it. Each override calls its base first.
 */
#include "frontend/popups/window.h"

#include <string>

#include "core/backkey/escape_button_handler.h"
#include "data/player_data.h"
#include "platform/animation/lottie_player.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"

void Window::Show() { gameObject().SetActive(true); }

void Window::Hide() { gameObject().SetActive(false); }

bool Window::IsActive() const { return gameObject().ActiveSelf(); }

void BackableWindow::Show() {
  Window::Show();
  // Shown twice, it still takes one back key.
  if (!EscapeButtonHandler::Contains(this)) EscapeButtonHandler::Register(this);
}

void BackableWindow::Hide() {
  Window::Hide();
  EscapeButtonHandler::Deregister(this);
}

// A window destroyed while shown has not passed through Hide and would stay on the back stack.
void BackableWindow::OnDestroy() { EscapeButtonHandler::Deregister(this); }

void LevelUpWindow::Init() {
  // A second call would add the listener again.
  if (initialized) return;
  initialized = true;
  // Switched directly rather than with Show and Hide, so the back stack, the animation and the
  // hidden event are left alone.
  gameObject().SetActive(true);
  gameObject().SetActive(false);
  PlayerData::ChangedEvent.Add(this, &LevelUpWindow::PlayerDataChanged);
  // The level held at set-up is the starting point, so it does not open the window by itself.
  lastLevel = PlayerData::Level();
}

void LevelUpWindow::PlayerDataChanged() {
  const int level = PlayerData::Level();
  // The event also comes for changes that leave the level as it was.
  if (level == lastLevel) return;
  lastLevel = level;
  SetLevel(level);
  // If the window is already open, only the number changes and the animation is not restarted.
  if (!IsActive()) Show();
}

void LevelUpWindow::SetLevel(int level) {
  if (levelDisplay) levelDisplay->text = std::to_string(level + 1);
}

void LevelUpWindow::Show() {
  BackableWindow::Show();
  if (anim) anim->Play();
}

void LevelUpWindow::Hide() {
  BackableWindow::Hide();
  if (anim) anim->Stop();
  engine::Fire(hidden);
}

void LevelUpWindow::OnDestroy() {
  BackableWindow::OnDestroy();
  PlayerData::ChangedEvent.Remove(this, &LevelUpWindow::PlayerDataChanged);
}

void Window::DeclareType() {
  engine::Reflect<Window>("Window")
      .Base<engine::Behaviour>()
      .Method("Show", &Window::Show)
      .Method("Hide", &Window::Hide);
}

void BackableWindow::DeclareType() {
  engine::Reflect<BackableWindow>("BackableWindow").Base<Window>();
}

void GalleryWindow::DeclareType() {
  engine::Reflect<GalleryWindow>("GalleryWindow").Base<BackableWindow>();
}

void LevelUpWindow::DeclareType() {
  engine::Reflect<LevelUpWindow>("LevelUpWindow")
      .Base<BackableWindow>()
      .Field("levelDisplay", &LevelUpWindow::levelDisplay)
      .Field("anim", &LevelUpWindow::anim);
}
