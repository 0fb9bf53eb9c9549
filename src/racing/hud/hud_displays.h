#pragma once
#include <string>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class Car;
class Drivetrain;
class TrackController;

// The followed car's race position as an ordinal; each change pops the text up and eases it back.
class PositionDisplay : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::TextMesh> display;
  // The position on show, 0-based; -1 before the first.
  int currentPosition = -1;
  engine::Vector3 baseScale{1.0f};
  engine::Vector3 fromScale{1.2f};
  float time = 0.5f;
  float currentTime = 0.0f;
  bool animating = false;

  // Shows the last place until the first position arrives.
  void Init(int positionCount);
  void Set(int position);
  void Update() override;
  void Toggle(bool enable);

  static float EaseInSine(float start, float end, float v);
  static float EaseInBack(float start, float end, float v);
  static float EaseInCirc(float start, float end, float v);
};

class LapDisplay : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::TextMesh> display;
  int lapCount = 0;
  int currentLap = 0;

  void Init(int laps);
  // lap is 0-based; shown as "Lap: n/total".
  void Set(int lap, bool force);
  void Toggle(bool enable);
};

class BestLapTimeDisplay : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::TextMesh> display;

  void Set(const std::string& text);
};

class TimeDisplay : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::TextMesh> timeDisplay;
  engine::Ref<engine::TextMesh> bestLapTimeDisplay;
  bool canShowBestTime = false;

  void SetTime(const std::string& text);
  void SetBestTime(const std::string& text);
};

// The speed of the followed car in the player's units, easing towards the car's speed.
class SpeedDisplay : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr float mphFactor = 1.2430081f;
  static constexpr float kmhFactor = 2.0f;

  engine::Ref<engine::TextMesh> display;
  engine::Ref<engine::TextMesh> unitsDisplay;
  engine::Ref<Drivetrain> target;
  float lastSpeed = 0.0f;
  float currentSpeed = 0.0f;
  float speedFactor = kmhFactor;

  void SetTarget(Drivetrain* drivetrain);
  void Refresh();
  // The whole number on show.
  int ShownSpeed() const { return static_cast<int>(lastSpeed); }
};

class HitpointDisplay : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::TextMesh> display;
  engine::Ref<Car> target;
  int currVal = -1;
  int maxVal = 0;

  void SetTarget(Car* car);
  void InitForTarget();
  void Refresh();
};

class CollectedGoldDisplay : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::TextMesh> display;
  int totalCollected = 0;

  void AddCollected(int gold);
  void Refresh();
};

// Blinks between full and half opacity every second while shown.
class WrongWayDisplay : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::TextMesh> display;
  bool even = false;

  void Start() override;
  void Tick();
  void Toggle(bool enable);
};

// One marker per racer sliding along a bar with the racer's share of the race.
class RaceProgressBar : public engine::Behaviour {
 public:
  static void DeclareType();

  float xMin = 0.0f;
  float xMax = 1.0f;
  float length = 1.0f;
  std::vector<engine::Ref<engine::GameObject>> racerIndicators;
  engine::Ref<TrackController> trackController;
  int racerCount = 0;
  std::vector<int> activeRacers;
  std::vector<float> activeRacerProgresses;
  int frame = 0;

  void Start() override;
  void Update() override;
  void RemoveRacer(int id);
};
