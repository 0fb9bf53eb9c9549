#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/resources/resources.h"
#include "platform/scene/ref.h"
#include "platform/scene/world.h"
#include "support/engine_fixture.h"

namespace resources_test {

class Wheel;

// The fields a template can set, and what they held when the create callback ran.
class Driver : public engine::Behaviour {
 public:
  float speed = 0;
  std::string label;
  int laps = 0;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::GameObject> self;
  engine::Ref<Wheel> wheel;
  std::shared_ptr<engine::TextAsset> note;
  std::vector<engine::Vector3> waypoints;

  float speedAtCreate = -1;
  bool wheelAtCreate = false;
  int creates = 0;
  int enables = 0;
  void OnCreate() override;
  void OnEnable() override { ++enables; }
};

class Wheel : public engine::Behaviour {
 public:
  float radius = 0;
  engine::Ref<engine::GameObject> hub;
  engine::Ref<engine::GameObject> car;
};

class Rocket : public engine::Behaviour {
 public:
  void Launch() {}
};

// Names a method to call on another behaviour, as a menu button does.
class Button : public engine::Behaviour {
 public:
  engine::Ref<engine::Behaviour> control;
  std::string methodToCall;
};

class TemplateTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
};

}  // namespace resources_test
