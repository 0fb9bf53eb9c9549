#pragma once
#include <string>

#include "data/goal.h"
#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine

// A small object on a locked card saying why it is locked.
class LockOverlay : public engine::Behaviour {
 public:
  static void DeclareType();
  // The overlay of the template at `specificTemplatePath`, made under `parent`; none when the
  // template cannot be made or holds no overlay of type T.
  template <typename T>
  static T* Create(const std::string& specificTemplatePath, engine::Transform* parent,
                   const engine::Vector3& position);

  void Hide();
  void Remove();

 private:
  static engine::GameObject* Spawn(const std::string& path, engine::Transform* parent, const engine::Vector3& position);
};

template <typename T>
T* LockOverlay::Create(const std::string& specificTemplatePath, engine::Transform* parent,
                       const engine::Vector3& position) {
  engine::GameObject* object = Spawn(specificTemplatePath, parent, position);
  return object ? object->GetComponent<T>() : nullptr;
}

class LevelLockOverlay : public LockOverlay {
 public:
  static void DeclareType();
  engine::Ref<engine::TextMesh> levelDisplay;
  void SetLevel(int level);
};

class TrophyLockOverlay : public LockOverlay {
 public:
  static void DeclareType();
  engine::Ref<engine::SpriteRenderer> trophyDisplay;
  void SetTrophy(GoalTrophy trophy);
};

class CompletionLockOverlay : public LockOverlay {
 public:
  static void DeclareType();
  engine::Ref<engine::TextMesh> display;
  void SetCompletion(int completion);
};

// Counts down once a second from the given seconds plus one, and stays at 0.
class TimeLockOverlay : public LockOverlay {
 public:
  static void DeclareType();
  engine::Ref<engine::TextMesh> label;
  engine::Ref<engine::TextMesh> display;
  int secondsToGo = 0;

  void Countdown(int seconds);
  void Refresh();
};
