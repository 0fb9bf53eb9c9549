/*
 * Checks that AdsListener passes the events of an ad backend on to its own subscribers and logs
 * each one first. A table pairs a backend event with its relay event and handler name, and the
 * tests raise one side and watch the other. Init makes the connection, so it has to come before
 * the backend event is raised; a handler can also be called directly. The last test connects
 * through a class registered by name with ModuleManager instead of through the backend object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/parameters/ad_parameters.h"
#include "ads/relay/ads_listener.h"
#include "ads/relay/module_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::LogLevel;
using testing_support::LogCapture;

class AdsListenerTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    // A test may have registered a class holding pointers to events on its own stack, so the
    // registration must not reach the next test.
    ModuleManager::Reset();
    EngineTest::TearDown();
  }
  AdsListener* NewListener() {
    return engine::World::Get().CreateObject("AdManager")->AddComponent<AdsListener>();
  }
};

// The row holds pointers to members, not to events, so it applies to whichever backend and
// listener a test creates.
struct Relayed {
  engine::Event<> AdBackendEvents::*backend;
  engine::Event<> AdsListener::*relay;
  const char* handler;
};

const Relayed kRelayed[] = {
    {&AdBackendEvents::onInterstitialReceivedEvent, &AdsListener::onInterstitialReceivedEvent, "OnInterstitialReceived"},
    {&AdBackendEvents::onInterstitialReceiveFailedEvent, &AdsListener::onInterstitialReceiveFailedEvent, "OnInterstitialReceiveFailed"},
    {&AdBackendEvents::onInterstitialDismissedEvent, &AdsListener::onInterstitialDismissedEvent, "OnInterstitialDismissed"},
    {&AdBackendEvents::onInterstitialShowFailedEvent, &AdsListener::onInterstitialShowFailedEvent, "OnInterstitialShowFailed"},
    {&AdBackendEvents::onRewardedVideoReceivedEvent, &AdsListener::onRewardedVideoReceivedEvent, "OnRewardedVideoReceived"},
    {&AdBackendEvents::onRewardedVideoReceiveFailedEvent, &AdsListener::onRewardedVideoReceiveFailedEvent, "OnRewardedVideoReceiveFailed"},
    {&AdBackendEvents::onRewardedVideoShowFailedEvent, &AdsListener::onRewardedVideoShowFailedEvent, "OnRewardedVideoShowFailed"},
    {&AdBackendEvents::onRewardedVideoReceivedRewardEvent, &AdsListener::onRewardedVideoReceivedRewardEvent, "OnRewardedVideoReceivedReward"},
    {&AdBackendEvents::onRewardedVideoFailedReceiveRewardEvent, &AdsListener::onRewardedVideoFailedReceiveRewardEvent, "OnRewardedVideoFailedReceiveReward"},
    {&AdBackendEvents::onRewardedVideoDismissedEvent, &AdsListener::onRewardedVideoDismissedEvent, "OnRewardedVideoDismissed"},
    {&AdBackendEvents::onBannerReceivedEvent, &AdsListener::onBannerReceivedEvent, "OnBannerReceived"},
    {&AdBackendEvents::onBannerReceiveFailedEvent, &AdsListener::onBannerReceiveFailedEvent, "OnBannerReceiveFailed"},
};

TEST_F(AdsListenerTest, EachBackendEventIsLoggedAndRelayedInTheSameCall) {
  AdBackendEvents backend;
  AdsListener* listener = NewListener();
  LogCapture log;
  listener->Init(MediationSource::adMob, backend);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[AdsListener] AdManagerExample.MediationSrc: adMob"));

  for (const Relayed& relayed : kRelayed) {
    std::vector<std::string> order;
    // The address of order identifies the subscription, so that Remove can find this very lambda.
    // It has to be removed before order, which it captures by reference, goes out of scope.
    auto* tag = &order;
    (listener->*relayed.relay).Add(listener, tag, [&] {
      // The log is read during the callback, because a look after Raise could no longer tell which
      // came first.
      order.push_back(log.Contains(std::string("[AdsListener] ") + relayed.handler) ? "after log" : "before log");
    });
    log.Clear();
    (backend.*relayed.backend).Raise();
    // Comparing the whole vector also shows that the relay fired exactly once.
    EXPECT_EQ(order, std::vector<std::string>{"after log"}) << relayed.handler;
    (listener->*relayed.relay).Remove(listener, tag);
  }
}

TEST_F(AdsListenerTest, AnEventWithoutSubscribersIsNotRaisedAndNothingFails) {
  AdBackendEvents backend;
  AdsListener* listener = NewListener();
  listener->Init(MediationSource::adMob, backend);
  LogCapture log;
  backend.onInterstitialDismissedEvent.Raise();
  EXPECT_TRUE(log.Contains("[AdsListener] OnInterstitialDismissed"));
  // The mock backend calls the handlers directly, on any relay.
  NewListener()->OnBannerReceived();
  EXPECT_TRUE(log.Contains("[AdsListener] OnBannerReceived"));
}

TEST_F(AdsListenerTest, AListenerGoneWithItsObjectHearsNothingMore) {
  AdBackendEvents backend;
  AdsListener* listener = NewListener();
  listener->Init(MediationSource::adMob, backend);
  // The listener goes while backend, a local, lives on, so the raise below reaches an event whose
  // subscriber is gone. The listener pointer must not be used after this.
  engine::World::Get().Reset();
  LogCapture log;
  backend.onInterstitialReceivedEvent.Raise();
  EXPECT_FALSE(log.Contains("[AdsListener]"));
}

// The optional network's listener class, registered the way a module would be.
TEST_F(AdsListenerTest, HeyzapSourceHooksTheModulesEventsByName) {
  AdBackendEvents moduleEvents;
  AdBackendEvents unused;
  AdModuleClass listenerClass{AdsListener::kHeyzapListenerClass, nullptr, {}, {}};
  for (const Relayed& relayed : kRelayed) {
    // The module's event carries the relay's own event name.
    std::string name = std::string("on") + (relayed.handler + 2) + "Event";
    // Skipping two characters drops "On", so "OnBannerReceived" is registered as
    // "onBannerReceivedEvent". The map points into moduleEvents, which has to outlive the
    // registration's use.
    listenerClass.events[name] = &(moduleEvents.*relayed.backend);
  }
  ModuleManager::Register(listenerClass);
  AdsListener* listener = NewListener();
  listener->Init(MediationSource::heyzap, unused);
  int rewards = 0;
  listener->onRewardedVideoReceivedRewardEvent.Add(listener, &rewards, [&] { ++rewards; });
  moduleEvents.onRewardedVideoReceivedRewardEvent.Raise();
  // This is the backend handed to Init. The count stays at 1, so with this source the listener
  // hears the module's events and not that object's.
  unused.onRewardedVideoReceivedRewardEvent.Raise();
  EXPECT_EQ(rewards, 1);
}

}  // namespace
