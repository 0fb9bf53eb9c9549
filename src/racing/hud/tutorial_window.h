#pragma once
#include <functional>

#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class Transform;
}

// The steering tutorial before a race: a panel slides in over a darkened underlay with a
// rocking steering picture, waits for a tap, slides out and hands over to the race.
class TutorialWindow : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr const char* templatePath = "Prefabs/Tutorial";
  static constexpr float slideTime = 0.5f;
  static constexpr float slideOffset = 4.0f;
  static constexpr float underlayAlpha = 0.6f;
  static constexpr float rockDegrees = 18.0f;

  engine::Ref<engine::GameObject> group;
  engine::Ref<engine::GameObject> underlay;
  engine::Ref<engine::GameObject> steeringPic;
  // Shown and waiting for the tap.
  bool isShowing = false;
  std::function<void()> finishedAction;

  // Null, with an error logged, when the template is missing.
  static TutorialWindow* Create(engine::Transform* parent, std::function<void()> finishedAction);

  void Start() override;
  void Play();
  void ShowFinished();
  // The full-screen button's action.
  void ButtonPressed();
  void Hide();
  void HideFinished();

 private:
  bool hiding = false;
  bool finished = false;
};
