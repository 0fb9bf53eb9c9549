#pragma once
#include <string>

#include "platform/animation/easing.h"
#include "platform/math/vector_math.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// A scale tween prepared once and played many times: target scale, time, curve, and the
// notice's method called when it ends.
struct NoticeTween {
  engine::Vector3 to{1.0f};
  float time = 0.5f;
  engine::Ease ease = engine::Ease::OutExpo;
  std::string onComplete;
};

// Pops "Checkpoint!" or "Miss!" when a ring is passed, then shrinks it away.
class CheckpointNotification : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr float hiddenScale = 0.001f;
  static constexpr float popTime = 0.5f;

  engine::Ref<engine::TextMesh> display;
  engine::Ref<engine::GameObject> displayTf;
  engine::Vector3 initialScale{1.0f};
  bool initialized = false;
  NoticeTween popTween;
  NoticeTween hideTween;

  void OnCreate() override;
  void OnDestroy() override;
  void Init();
  void CheckpointPassed(int checkpointNum, bool success);
  void ShowSuccess();
  void ShowMiss();
  void PlayPop();
  void PlayHide();
  void Hide();

 private:
  void Play(const NoticeTween& settings);
};

// Perfect passes over the gates of the run: "3/12".
class CheckpointDisplay : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::TextMesh> display;
  int checkpointCount = 0;

  void OnDestroy() override;
  void Init(int count);
  void Set(int checkpoints);
  void Toggle(bool enable);
};

// Whole seconds counting down to 0, where the text stays until the next start. Counts game
// time, so it stands still while the race is paused.
class CountdownDisplay : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::TextMesh> display;
  int currentTime = 0;

  void OnCreate() override;
  void Tick();

 protected:
  void StartCountdown(int seconds);
};

// The checkpoint run's time limit; the checkpoint set starts it when the race starts.
class CheckpointCountdownDisplay : public CountdownDisplay {
 public:
  static void DeclareType();

  static engine::Ref<CheckpointCountdownDisplay> instance;

  void OnCreate() override;
  void OnDestroy() override;
  void CountdownFrom(int seconds);
  void TimeLimitStarted(int seconds);
};

// The elimination race's step timer, started by each elimination step.
class EliminationCountdownDisplay : public CountdownDisplay {
 public:
  static void DeclareType();

  void OnDestroy() override;
  void Init();
  void EliminationStepStarted(int timer);
};
