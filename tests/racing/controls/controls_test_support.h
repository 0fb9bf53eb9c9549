#pragma once
#include <memory>
#include <string>

#include "platform/input/input_system.h"
#include "platform/math/vector_math.h"
#include "platform/scene/game_object.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine
class BrakeButton;
class ControlButtons;
class MTouchSCamController;
class NitroButton;

namespace controls_test {

// The race's touch controls as a race scene holds them: a camera at the origin looking along
// +z, the race dispatcher, and the control set with its buttons on real colliders at depth 10.
class ControlsTest : public testing_support::EngineTest {
 protected:
  static constexpr int kControlsLayer = 5;

  void SetUp() override;
  void TearDown() override;

  static engine::ScriptedInput& Script() { return engine::InputSystem::Get().Scripted(); }
  // An object under the control set with a 2x2 collider at x on the controls' layer.
  engine::GameObject* Pad(const std::string& name, float x);
  // The screen point of the centre of the pad at x.
  engine::Vector2 ScreenOf(float x) const;
  // Builds the set: a brake button (with its pad sprite) at -3, a nitro button at 3.
  void BuildSet();

  testing_support::LogCapture log;
  engine::Camera* camera = nullptr;
  MTouchSCamController* dispatcher = nullptr;
  ControlButtons* buttons = nullptr;
  BrakeButton* brake = nullptr;
  NitroButton* nitro = nullptr;
  engine::GameObject* brakePad = nullptr;
  std::shared_ptr<engine::Material> nitroMat;
};

}  // namespace controls_test
