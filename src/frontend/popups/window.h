#pragma once
#include "core/backkey/escape_backable.h"
#include "platform/events/event.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class LottiePlayer;
class TextMesh;
}  // namespace engine

// A panel shown over the panes by activating its object.
class Window : public engine::Behaviour {
 public:
  static void DeclareType();
  virtual void Show();
  virtual void Hide();
  virtual bool IsActive() const;
};

// A window the back key closes: on the back stack exactly while shown.
class BackableWindow : public Window, public IEscapeBackable {
 public:
  static void DeclareType();
  void Show() override;
  void Hide() override;
  void EscapeButtonAction() override { Hide(); }
  void OnDestroy() override;
};

class GalleryWindow : public BackableWindow {
 public:
  static void DeclareType();
};

// Opens by itself over any pane when the player's level rises; shows the newest level.
class LevelUpWindow : public BackableWindow {
 public:
  static void DeclareType();
  bool initialized = false;
  engine::Ref<engine::TextMesh> levelDisplay;
  int lastLevel = 0;
  engine::Ref<engine::LottiePlayer> anim;
  // Raised when the window closes, after its animation is rewound.
  engine::Event<> hidden;

  void Init();
  void PlayerDataChanged();
  void SetLevel(int level);
  void Show() override;
  void Hide() override;
  void OnDestroy() override;
};
