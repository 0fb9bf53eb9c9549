/*
 * Takes the game from launch to the menu behind a loading screen. OnCreate prepares the core data,
 * then StartUp waits in turn for the ads, the age-gate settings and the player's consent, and
 * finally starts Load, which brings in the menu scene and offers the entry ad. The waits for ads
 * and settings have limits, while the one for consent lasts until the player answers. Flags set by
 * event handlers let the routines continue, and the destroyed flag stops late callbacks.
 */
#include "frontend/startup/loader.h"

#include <memory>
#include <string>

#include "ads/consent/age_tag_config.h"
#include "ads/consent/age_tag_manager.h"
#include "ads/consent_screens/age_tag_window_example.h"
#include "ads/consent_screens/privacy_policy.h"
#include "ads/manager/ad_manager.h"
#include "core/app/session_info.h"
#include "frontend/startup/global.h"
#include "frontend/startup/loading_bar.h"
#include "frontend/widgets/boot_screen.h"
#include "platform/animation/tween.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/base/runtime_platform.h"
#include "platform/input/device_info.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/window.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "platform/time/game_time.h"

using engine::Log;

engine::Ref<Loader> Loader::instance;

namespace {

// Drops the reference on a global reset, so no loader from before is found.
const engine::GlobalState::SignUp reset([] { Loader::instance.Reset(); });

// The bar stands at 0.1 before the core data is loaded and at 0.2 after it. The menu scene adds up
// to 0.6: half loaded gives 0.2 + 0.6 * 0.5 = 0.5, fully loaded 0.8.
constexpr float kBarBeforeData = 0.1f;
constexpr float kBarAfterData = 0.2f;
constexpr float kBarMenuShare = 0.6f;
constexpr float kWaitAfterInit = 1.0f;
constexpr float kWaitAfterAgeWindow = 1.0f;
constexpr float kWaitForEntry = 5.0f;
constexpr float kFadeTime = 0.5f;

// Used only for the device line in the log.
const char* DeviceType() {
  switch (engine::Platform::Current()) {
    case engine::RuntimePlatform::Android:
    case engine::RuntimePlatform::IOS:
      return "Handheld";
    default:
      return "Desktop";
  }
}

}  // namespace

// False from the moment the fade begins, not only once the object is gone.
bool Loader::IsVisible() { return instance && !instance->isHiding; }

void Loader::OnCreate() {
  instance.Reset(this);
  BootScreen::visible = true;
  SessionInfo::AddSession(false);
  if (bar) {
    bar->Init();
    bar->SetProgress(kBarBeforeData);
  }
  Global::Init();
  if (bar) bar->SetProgress(kBarAfterData);
  engine::Window::SetKeepAwake(true);
  // The Load routine runs on this object while the menu scene comes in, so the object has to
  // outlive the change of scene.
  gameObject().SetPersistent();
}

void Loader::Start() { engine::Behaviour::StartRoutine("StartUp"); }

void Loader::Update() {
  // Per frame, not per second: the quad turns as fast as the screen is drawn.
  if (loadingQuad) loadingQuad->transform().Rotate(engine::Vector3(0.0f, 0.0f, loadingSpeed));
}

engine::Routine Loader::StartUp() {
  AdManager* ads = AdManager::Instance();
  ads->Init();
  co_await engine::WaitSeconds(kWaitAfterInit);
  ads->MarkSceneLoaded();

  float waited = 0.0f;
  // Adds up frame times and gives up once they exceed the limit, so ads that never become ready
  // cannot hold up the game.
  while (!ads->IsReady() && waited <= readyWaitLimit) {
    waited += engine::Time::DeltaTime();
    co_await engine::NextFrame();
  }
  if (!ads->IsReady()) Log::Warning("[Loader] The ads are not ready in time; going on without them");

  // In wall-clock time: the downloads' own limits are, whatever the frames do.
  const double configWaitEnd = engine::Time::RealtimeSinceStartup() + configWaitLimit;
  while (!AgeTagManager::isConfigSet() && engine::Time::RealtimeSinceStartup() < configWaitEnd) {
    co_await engine::NextFrame();
  }
  if (!AgeTagManager::isConfigSet()) {
    Log::Warning("[Loader] The age-gate settings are not in yet; the built-in settings decide the consent step");
  }

  // Everything below depends on the consent step being over: the delayed ad requests first, then
  // the late start-up phase and the menu.
  co_await WaitForConsent();

  ads->StartDelayedRequests();
  Global::LateInit();
  Log::Info(engine::DeviceInfo::Model() + " | " + engine::Platform::Name(engine::Platform::Current()) + " | " +
            DeviceType());
  engine::Behaviour::StartRoutine("Load");
}

// Asks only when the gate is enabled and the stored age is -1. Until settings have arrived, the
// built-in defaults say whether it is enabled.
bool Loader::AgeGateAsksForBirthDate() const {
  const AgeTagConfig* config = AgeTagManager::currentConfig();
  const bool enabled = config ? config->SystemEnabled : AgeTagConfig::BuiltInDefaults().SystemEnabled;
  return enabled && AgeTagManager::GetAge() == -1;
}

engine::Routine Loader::WaitForConsent() {
  // If the birth date is needed but no age window is wired, the privacy screen takes its place.
  if (AgeGateAsksForBirthDate() && ageTagWindow) {
    // Removing first keeps a single subscription. It is in place before the window is shown, so a
    // window that closes at once is noticed too.
    AgeTagWindowExample::WindowClosed.Remove(this, &Loader::AgeWindowClosed);
    AgeTagWindowExample::WindowClosed.Add(this, &Loader::AgeWindowClosed);
    ageTagWindow->Show();
    while (!ageWindowClosed) co_await engine::NextFrame();
    co_await engine::WaitSeconds(kWaitAfterAgeWindow);
  } else if (privacyPolicy) {
    PrivacyPolicy::onClosed.Remove(this, &Loader::PrivacyPolicyClosed);
    PrivacyPolicy::onClosed.Add(this, &Loader::PrivacyPolicyClosed);
    privacyPolicy->Active();
    while (!privacyPolicyAccepted) co_await engine::NextFrame();
  }
  // Otherwise the privacy screen has closed itself already: the consent was given before.
}

void Loader::AgeWindowClosed() {
  AgeTagWindowExample::WindowClosed.Remove(this, &Loader::AgeWindowClosed);
  ageWindowClosed = true;
  // Finishing the age window counts as the privacy step as well; the two screens are alternatives.
  privacyPolicyAccepted = true;
}

// The argument is ignored: closing the screen is what lets the start-up go on, whichever value
// comes with it.
void Loader::PrivacyPolicyClosed(bool) {
  PrivacyPolicy::onClosed.Remove(this, &Loader::PrivacyPolicyClosed);
  privacyPolicyAccepted = true;
}

engine::Routine Loader::Load() {
  const auto load = engine::SceneManager::Get().LoadSceneAsync(menuSceneName, true);
  while (!load->IsDone()) {
    // Continues from where the core data left the bar, so it does not jump back.
    if (bar) bar->SetProgress(kBarAfterData + kBarMenuShare * load->Progress());
    co_await engine::NextFrame();
  }
  if (!load->Succeeded()) Log::Error("[Loader] The menu scene could not be loaded");
  AdManager* ads = AdManager::Instance();
  // A single wait of five seconds, not a poll: an ad that is ready after one second still waits
  // out the rest. The attempt below is made in either case.
  if (!ads->CanShowEntry()) co_await engine::WaitSeconds(kWaitForEntry);
  ShowingEntry();
  ads->MarkLoaderFinished();
  loaderFinished = true;
  Hide();
  Autodestroy();
}

void Loader::ShowingEntry() {
  AdManager* ads = AdManager::Instance();
  ads->events.InterstitialShownEvent.Remove(this, &Loader::EntryClosed);
  // Subscribed before the attempt, so an event raised during TryShowEntry is caught. If nothing is
  // shown, the subscription is taken back.
  ads->events.InterstitialShownEvent.Add(this, &Loader::EntryClosed);
  if (ads->TryShowEntry()) {
    entryShowing = true;
    Log::Info("Continuing with game");
  } else {
    ads->events.InterstitialShownEvent.Remove(this, &Loader::EntryClosed);
  }
}

void Loader::EntryClosed() {
  if (AdManager* ads = AdManager::Instance()) ads->events.InterstitialShownEvent.Remove(this, &Loader::EntryClosed);
  // The event can arrive after the loader has gone, and there is then nothing left to hide.
  if (destroyed) return;
  entryShowing = false;
  Hide();
  Autodestroy();
}

void Loader::Hide() {
  // Keeps LoaderWillHide to one event and one fade, however many callers ask.
  if (isHiding || destroyed) return;
  isHiding = true;
  BootScreen::visible = false;
  engine::Fire(BootScreen::LoaderWillHide);
  // The tween finds its callback by name, so Autodestroy must stay registered in DeclareType under
  // exactly this string.
  engine::Tween::Alpha(gameObject(), 0.0f, kFadeTime).OnComplete(*this, "Autodestroy");
}

void Loader::Autodestroy() {
  // Several paths lead here, the end of the fade among them. The first one through fires
  // LoaderHidden and the others return.
  if (destroyed) return;
  destroyed = true;
  BootScreen::visible = false;
  engine::Fire(BootScreen::LoaderHidden);
  engine::Destroy(&gameObject());
}

void Loader::OnDestroy() {
  // Whatever the facade raises from now on finds no loader.
  destroyed = true;
  if (AdManager* ads = AdManager::Instance()) ads->events.InterstitialShownEvent.Remove(this, &Loader::EntryClosed);
  AgeTagWindowExample::WindowClosed.Remove(this, &Loader::AgeWindowClosed);
  PrivacyPolicy::onClosed.Remove(this, &Loader::PrivacyPolicyClosed);
  // If a newer loader has taken over the instance, its reference and the boot screen flag must
  // stay as they are.
  if (instance == this) {
    instance.Reset();
    BootScreen::visible = false;
  }
}

void Loader::DeclareType() {
  // StartRoutine looks up "StartUp" and "Load" by the names given here, so a renamed routine needs
  // its string changed in both places.
  engine::Reflect<Loader>("Loader")
      .Base<engine::Behaviour>()
      .Field("ageTagWindow", &Loader::ageTagWindow)
      .Field("privacyPolicy", &Loader::privacyPolicy)
      .Field("bar", &Loader::bar)
      .Field("loadingQuad", &Loader::loadingQuad)
      .Field("loadingSpeed", &Loader::loadingSpeed)
      .Field("readyWaitLimit", &Loader::readyWaitLimit)
      .Field("configWaitLimit", &Loader::configWaitLimit)
      .Method("AgeWindowClosed", &Loader::AgeWindowClosed)
      .Method("EntryClosed", &Loader::EntryClosed)
      .Method("Hide", &Loader::Hide)
      .Method("Autodestroy", &Loader::Autodestroy)
      .Routine("StartUp", &Loader::StartUp)
      .Routine("Load", &Loader::Load);
}
