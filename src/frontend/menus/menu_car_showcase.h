#pragma once
#include <memory>
#include <vector>

#include "core/touch/touchable.h"
#include "data/car_model.h"
#include "platform/math/vector_math.h"
#include "platform/render/rect.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class CarDetailsPane;
namespace engine {
class Animator;
class Camera;
class Material;
class Renderer;
class Transform;
}  // namespace engine

// One prepared car model of the showcase; its paint is the own material of each painted part.
class MenuCar : public engine::Behaviour {
 public:
  static void DeclareType();
  CarModel model = CarModel::Test;
  std::vector<engine::Ref<engine::Renderer>> paintRenderers;

  void Show();
  void Hide();
  void SetColor(const engine::Color& color);
  engine::Color CurrentColor();

 private:
  void TakeMaterials();
  std::vector<std::shared_ptr<engine::Material>> materialsWithColor;
  bool materialsTaken = false;
};

// The 3D car of the car details screen: one model per car on a turntable in a small stage with
// its own camera. It slides in and out with the screen, spins slowly, spins under a finger, and
// shows the car close up in showcase mode.
class MenuCarShowcase : public engine::Behaviour {
 public:
  static void DeclareType();
  enum class State { Idle = 0, Showing = 1, Hiding = 2 };
  static constexpr float normalFov = 38.0f;
  static constexpr float showcaseFov = 25.0f;
  static constexpr float normalPivotYaw = 194.0f;

  std::vector<engine::Ref<MenuCar>> cars;
  engine::Ref<engine::GameObject> rotator;
  engine::Ref<engine::GameObject> overlay;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::GameObject> cameraAnchor;
  engine::Ref<engine::GameObject> normalModePoint;
  engine::Ref<engine::GameObject> showcaseModePoint;
  float idleRotationSpeed = 2.0f;
  float idleCameraRotationSpeed = 2.0f;
  // Turntable speed in showcase mode, degrees per second; a finger adds to it.
  float rotationSpeed = 0.0f;
  bool isRotating = false;

  void OnCreate() override;
  void Init();
  void Show();
  void Hide();
  void ShowFinished();
  void HideFinished();
  void ShowCar(CarModel model);
  void SetColor(const engine::Color& color);
  void ToggleShowcaseMode(bool enable, float time, bool newCarSpin);
  void OverlayFadeInComplete();
  void OverlayFadeOutComplete();
  void DisableOverlay();
  void StartRotating() { isRotating = true; }
  void StopRotating() { isRotating = false; }
  void Rotate(float deltaX, float deltaY);
  void ChangeFov(float value);
  void StopNewCarMode() { isNewCarMode = false; }
  void Update() override;

  MenuCar* CurrentCar() const { return currentCar.Get(); }
  State CurrentState() const { return currentState; }
  bool IsShowcaseMode() const { return isShowcaseMode; }
  bool IsNewCarMode() const { return isNewCarMode; }
  float CarYaw() const { return currentRotation.y; }
  float PivotYaw() const;

 private:
  void DoRotation();
  void DoCameraFade();
  void SetPivotYaw(float yaw);
  void SetOverlayColor(const engine::Color& color);
  void PlaceCamera(const engine::Transform& point, float fov);
  void ApplyRotation();

  engine::Ref<MenuCar> currentCar;
  engine::Vector3 currentRotation{0.0f};
  std::shared_ptr<engine::Material> overlayMaterial;
  float overlayProgress = 0.0f;
  engine::Color overlayColorFrom{0.0f, 0.0f, 0.0f, 1.0f};
  engine::Color overlayColorTo{0.0f, 0.0f, 0.0f, 0.0f};
  State currentState = State::Idle;
  engine::Rect camRect{0, 0, 1, 1};
  engine::Ref<engine::Animator> camAnim;
  bool isShowcaseMode = false;
  bool isNewCarMode = false;
  bool initialized = false;
  bool normalModeSpinEnabled = true;
  float normalModeSpinSpeedFactor = 1.0f;
};

// The touch area over the stage: a drag spins the car, a short tap toggles showcase mode.
class MenuCarShowcaseRotatorButton : public Touchable {
 public:
  static void DeclareType();
  static constexpr float deadzonePixels = 10.0f;
  static constexpr float tapSeconds = 0.5f;

  engine::Ref<CarDetailsPane> detailsPane;

  void Start() override;
  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;

 private:
  MenuCarShowcase* Showcase();

  engine::Ref<MenuCarShowcase> showcase;
  engine::Vector2 lastInput{0.0f};
  float deadzoneLength = 0.0f;
  float pressedTime = 0.0f;
  bool hasLeftDeadzone = false;
};

// Receives the new-car camera move's closing event.
class MenuCarShowcaseCameraCallback : public engine::Behaviour {
 public:
  static void DeclareType();
  void AnimationFinished() {}
};
