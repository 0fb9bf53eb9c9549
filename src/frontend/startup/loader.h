#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"
#include "platform/schedule/routine.h"

class AgeTagWindowExample;
class LoadingBar;
class PrivacyPolicy;

// The boot scene's loading screen. It runs the start-up: the early data, the ads set-up, the
// consent step (the birth-date window or the privacy screen), the late services, the menu's
// load under it, the try at the entry interstitial and its own removal. It survives the switch
// to the menu and is gone in the frame the menu takes over. Every wait on something outside the
// player's hands has a limit, so that no network, a silent server or a broken document still
// reach the consent step and the menu.
class Loader : public engine::Behaviour {
 public:
  static void DeclareType();
  static constexpr const char* menuSceneName = "Menu";

  static engine::Ref<Loader> instance;
  // The loader exists and is not hiding.
  static bool IsVisible();

  engine::Ref<AgeTagWindowExample> ageTagWindow;
  engine::Ref<PrivacyPolicy> privacyPolicy;
  engine::Ref<LoadingBar> bar;
  engine::Ref<engine::GameObject> loadingQuad;
  // Degrees per frame.
  float loadingSpeed = 50.0f;
  // Longest wait, in seconds of game time, for the ads facade to call itself ready (the policy
  // is ready after its own 5 s; this is the backstop).
  float readyWaitLimit = 10.0f;
  // Longest wait, in real seconds, for the age-gate settings. Their download and the ad rules'
  // download before it each end by the web requests' time-outs; this is the backstop, after
  // which the built-in settings decide the consent step.
  float configWaitLimit = 45.0f;

  bool isHiding = false;
  bool privacyPolicyAccepted = false;
  bool loaderFinished = false;
  bool entryShowing = false;
  bool ageWindowClosed = false;

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void AgeWindowClosed();
  void PrivacyPolicyClosed(bool accepted);
  void ShowingEntry();
  void EntryClosed();
  void Hide();
  void Autodestroy();

  engine::Routine StartUp();
  engine::Routine Load();

 private:
  engine::Routine WaitForConsent();
  bool AgeGateAsksForBirthDate() const;

  bool destroyed = false;
};
