/*
 * Waits in a per-frame routine until the privacy screen's close event has set a flag, then writes
 * one log line.
 */
#include "ads/consent_screens/privacy_closed_test.h"

#include "ads/consent_screens/privacy_policy.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"

void Test::OnCreate() {
  // Removing first leaves a single subscription should OnCreate run again, so one close calls
  // PolicyClosed once.
  PrivacyPolicy::onClosed.Remove(this, &Test::PolicyClosed);
  PrivacyPolicy::onClosed.Add(this, &Test::PolicyClosed);
}

void Test::Start() { StartRoutine("WaitForPolicy", WaitForPolicy()); }

void Test::OnDestroy() { PrivacyPolicy::onClosed.Remove(this, &Test::PolicyClosed); }

void Test::PolicyClosed(bool) { brik = true; }

engine::Routine Test::WaitForPolicy() {
  while (!brik) co_await engine::NextFrame();
  engine::Log::Info("Policy privacy closed and continue");
}

void Test::DeclareType() {
  engine::Reflect<Test>("Test").Base<engine::Behaviour>().Field("brik", &Test::brik);
}
