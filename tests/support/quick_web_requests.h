#pragma once
#include <chrono>

#include "platform/net/web_requests.h"
#include "platform/scene/engine_system.h"
#include "platform/scene/world.h"

namespace testing_support {

// Web requests answered each frame, with limits short enough that a dead address fails within
// a test; the limits before are put back when it stops.
class QuickWebRequests {
 public:
  void Start() {
    saved_ = engine::WebRequests::Settings();
    engine::WebRequestSettings limits;
    limits.connectTimeout = std::chrono::milliseconds(1000);
    limits.totalTimeout = std::chrono::milliseconds(1500);
    engine::WebRequests::SetSettings(limits);
    engine::World::Get().AddSystem(&pump_);
  }

  void Stop() {
    engine::World::Get().RemoveSystem(&pump_);
    engine::WebRequests::Shutdown();
    engine::WebRequests::SetSettings(saved_);
  }

 private:
  class Pump : public engine::EngineSystem {
   public:
    void BeginFrame() override { engine::WebRequests::Poll(); }
  };
  Pump pump_;
  engine::WebRequestSettings saved_;
};

}  // namespace testing_support
