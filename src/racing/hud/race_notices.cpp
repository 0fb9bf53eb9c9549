/*
 * Shows the short race messages: the checkpoint notice, the checkpoint counter and the two
 * countdowns. They are driven by static events of the track classes, so handlers are added at
 * creation or in Init and removed again in OnDestroy. The notice runs as a chain of tweens that
 * call its methods by name, while both countdowns share the one-second tick of CountdownDisplay.
 */
#include "racing/hud/race_notices.h"

#include "core/extensions/script_extensions.h"
#include "platform/animation/tween.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "racing/track/checkpoint.h"
#include "racing/track/checkpoint_set.h"
#include "racing/track/elimination_control.h"

engine::Ref<CheckpointCountdownDisplay> CheckpointCountdownDisplay::instance;

namespace {
void SetText(const engine::Ref<engine::TextMesh>& mesh, const std::string& text) {
  if (mesh) mesh->text = text;
}
}  // namespace

// --- Checkpoint notice

void CheckpointNotification::OnCreate() {
  // Init may already have been called by hand. Running it again here could record the scale of a
  // half-finished pop as the normal one.
  if (!initialized) Init();
}

// The event is static and outlives this object, so the handler must not stay behind.
void CheckpointNotification::OnDestroy() {
  Checkpoint::PassedEvent.Remove(this, &CheckpointNotification::CheckpointPassed);
}

void CheckpointNotification::Init() {
  initialized = true;
  if (display) displayTf.Reset(&display->gameObject());
  // Has to be read before the first pop shrinks the object; popTween copies it as its target.
  if (displayTf) initialScale = displayTf->transform().LocalScale();
  // Removing first keeps a repeated Init from subscribing twice.
  Checkpoint::PassedEvent.Remove(this, &CheckpointNotification::CheckpointPassed);
  Checkpoint::PassedEvent.Add(this, &CheckpointNotification::CheckpointPassed);
  // The last value names the method called at the end: pop leads to PlayHide, which leads to Hide.
  // The names must match those registered in DeclareType. Growing and shrinking take 0.5 seconds
  // each, so a notice lasts about one second.
  popTween = {initialScale, popTime, engine::Ease::OutBack, "PlayHide"};
  hideTween = {engine::Vector3(hiddenScale), popTime, engine::Ease::InBack, "Hide"};
}

void CheckpointNotification::CheckpointPassed(int, bool success) {
  if (success) {
    ShowSuccess();
  } else {
    ShowMiss();
  }
}

void CheckpointNotification::ShowSuccess() {
  // Both kinds of notice share one text mesh, so each sets its colour anew; otherwise
  // "Checkpoint!" would stay red after a miss.
  if (display) display->color = engine::Color::White();
  SetText(display, "Checkpoint!");
  PlayPop();
}

void CheckpointNotification::ShowMiss() {
  if (display) display->color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
  SetText(display, "Miss!");
  PlayPop();
}

void CheckpointNotification::Play(const NoticeTween& settings) {
  if (!displayTf) return;
  engine::Tween::Cancel(*displayTf);
  engine::Tween::Scale(*displayTf, settings.to, settings.time).SetEase(settings.ease).OnComplete(*this, settings.onComplete);
}

// Restarts the notice from its smallest size, even in the middle of an earlier one. The old tween
// is cancelled before the scale is set, or it would go on changing the scale and could still lead
// to Hide during the new notice.
void CheckpointNotification::PlayPop() {
  if (!displayTf) return;
  engine::Tween::Cancel(*displayTf);
  CancelInvoke();
  displayTf->transform().SetLocalScale(engine::Vector3(hiddenScale));
  displayTf->SetActive(true);
  Play(popTween);
}

void CheckpointNotification::PlayHide() { Play(hideTween); }

void CheckpointNotification::Hide() {
  if (displayTf) displayTf->SetActive(false);
}

// --- Checkpoint counter

void CheckpointDisplay::OnDestroy() { CheckpointSet::CheckpointsChangedEvent.Remove(this, &CheckpointDisplay::Set); }

void CheckpointDisplay::Init(int count) {
  // Stored before Set(0), which prints it: a count of 12 gives "0/12".
  checkpointCount = count;
  Set(0);
  CheckpointSet::CheckpointsChangedEvent.Remove(this, &CheckpointDisplay::Set);
  CheckpointSet::CheckpointsChangedEvent.Add(this, &CheckpointDisplay::Set);
}

void CheckpointDisplay::Set(int checkpoints) { SetText(display, engine::Str(checkpoints, "/", checkpointCount)); }

void CheckpointDisplay::Toggle(bool enable) { gameObject().SetActive(enable); }

// --- Countdowns

void CountdownDisplay::OnCreate() { gameObject().SetActive(false); }

// Shows the full number at once and takes the first step a second later: from 3 the text reads 3,
// 2 after one second and 0 after three. Activating the object is needed because OnCreate switched
// it off.
void CountdownDisplay::StartCountdown(int seconds) {
  gameObject().SetActive(true);
  currentTime = seconds;
  SetText(display, std::to_string(currentTime));
  // Replaces a running schedule, so a restart never ticks twice a second.
  ScriptExtensions::ReinvokeRepeating(this, &CountdownDisplay::Tick, 1.0f, 1.0f);
}

void CountdownDisplay::Tick() {
  // The schedule goes on after the end, so the clamp is what holds the text at 0.
  currentTime = currentTime > 0 ? currentTime - 1 : 0;
  SetText(display, std::to_string(currentTime));
}

void CheckpointCountdownDisplay::OnCreate() {
  instance.Reset(this);
  CheckpointSet::TimeLimitStartedEvent.Add(this, &CheckpointCountdownDisplay::TimeLimitStarted);
  // The base version hides the object and has to be called from this override. The event handler
  // stays subscribed and shows the display when the time limit starts.
  CountdownDisplay::OnCreate();
}

void CheckpointCountdownDisplay::OnDestroy() {
  CheckpointSet::TimeLimitStartedEvent.Remove(this, &CheckpointCountdownDisplay::TimeLimitStarted);
  // A newer display may have taken over the instance; destroying the older one must not clear it.
  if (instance.Get() == this) instance.Reset();
}

void CheckpointCountdownDisplay::CountdownFrom(int seconds) { StartCountdown(seconds); }

void CheckpointCountdownDisplay::TimeLimitStarted(int seconds) {
  // The latest display is the overlay's.
  if (instance.Get() == this) CountdownFrom(seconds);
}

void EliminationCountdownDisplay::OnDestroy() {
  EliminationControl::EliminationStepStarted.Remove(this, &EliminationCountdownDisplay::EliminationStepStarted);
}

// The subscription is made here and not on creation, so the display stays hidden until Init has
// been called and a step starts.
void EliminationCountdownDisplay::Init() {
  EliminationControl::EliminationStepStarted.Remove(this, &EliminationCountdownDisplay::EliminationStepStarted);
  EliminationControl::EliminationStepStarted.Add(this, &EliminationCountdownDisplay::EliminationStepStarted);
}

// A new step replaces whatever is left of the previous count.
void EliminationCountdownDisplay::EliminationStepStarted(int timer) { StartCountdown(timer); }

void CheckpointNotification::DeclareType() {

  engine::Reflect<CheckpointNotification>("CheckpointNotification")
      .Base<engine::Behaviour>()
      .Field("display", &CheckpointNotification::display)
      .Method("PlayPop", &CheckpointNotification::PlayPop)
      .Method("PlayHide", &CheckpointNotification::PlayHide)
      .Method("Hide", &CheckpointNotification::Hide);
}

void CheckpointDisplay::DeclareType() {
  engine::Reflect<CheckpointDisplay>("CheckpointDisplay").Base<engine::Behaviour>().Field("display", &CheckpointDisplay::display);
}

void CountdownDisplay::DeclareType() {
  engine::Reflect<CountdownDisplay>("CountdownDisplay")
      .Base<engine::Behaviour>()
      .Field("display", &CountdownDisplay::display)
      .Method("Tick", &CountdownDisplay::Tick);
}

// Adds no fields of its own; display and Tick come from the registered base.
void CheckpointCountdownDisplay::DeclareType() {
  engine::Reflect<CheckpointCountdownDisplay>("CheckpointCountdownDisplay").Base<CountdownDisplay>();
}

void EliminationCountdownDisplay::DeclareType() {
  engine::Reflect<EliminationCountdownDisplay>("EliminationCountdownDisplay").Base<CountdownDisplay>();
}
