#pragma once
#include <memory>
#include <string>

#include "data/price.h"
#include "frontend/widgets/scroll_list.h"
#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class ColoredMenuButton;
namespace engine {
class Material;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

enum class CarState { Ready = 0, Repairable = 1, BeingRepaired = 2, Unlocked = 3, Locked = 4 };

// The car screen's action buttons; each is switched by its colour (grey when off, still
// tappable) and by being shown.
class CarDetailsButtons : public engine::Behaviour {
 public:
  static void DeclareType();
  engine::Ref<ColoredMenuButton> resprayButton;
  engine::Ref<ColoredMenuButton> repairButton;
  engine::Ref<ColoredMenuButton> upgradesButton;
  engine::Ref<ColoredMenuButton> playButton;
  engine::Ref<ColoredMenuButton> skipButton;
  engine::Ref<ColoredMenuButton> buyButton;
  engine::Ref<ColoredMenuButton> unlockButton;

  void SetForState(CarState state, bool isInGarage, bool isCarColorable);
  void SetUpgradesAvailable(bool) {}

 private:
  void PulseRepair(bool pulse);
};

// The banner over the car: a level lock, or the repair and upgrade countdowns.
class CarDetailsLock : public engine::Behaviour {
 public:
  static void DeclareType();
  engine::Ref<engine::GameObject> timeDisplayGroup;
  engine::Ref<engine::TextMesh> timeDisplay;
  engine::Ref<engine::GameObject> levelDisplayGroup;
  engine::Ref<engine::TextMesh> levelDisplay;

  void ShowTimeLock(int repairDelay, int upgradeDelay);
  void ShowLevelLock(int level, const Price& priceToUnlock);
  void Hide();
  // Writes the countdowns and counts each down by one second.
  void UpdateTime();

 private:
  int repairSecondsToGo = 0;
  int upgradeSecondsToGo = 0;
};

// The price box of the bottom bar, with an optional duration beside it.
class CarDetailsPrice : public engine::Behaviour {
 public:
  static void DeclareType();
  static constexpr float plainX = 1.040206f;
  static constexpr float timedX = -0.41f;

  engine::Ref<engine::TextMesh> priceDisplay;
  engine::Ref<engine::TextMesh> priceLabelDisplay;
  engine::Ref<engine::SpriteRenderer> iconDisplay;
  engine::Ref<engine::GameObject> timeGroup;
  engine::Ref<engine::TextMesh> timeDisplay;

  void SetPrice(const std::string& label, const Price& price);
  void SetPriceAndTime(const std::string& label, const Price& price, int seconds);
  void Hide();

 private:
  void ShowAt(float x);
};

// "NEW CAR!" with a flare sweeping along it, the text revealed behind the flare.
class CarDetailsNewCarLabel : public engine::Behaviour {
 public:
  static void DeclareType();
  engine::Ref<engine::GameObject> flare;
  engine::Ref<engine::TextMesh> label;
  float minX = -1.0f;
  float maxX = 1.0f;
  float time = 1.0f;

  void Init();
  void Reset();
  void PlayDelayed(float delayTime);
  void Play();
  void Toggle(bool enable);
  bool IsActive() const;
  void Update() override;

 private:
  void Draw(float progress);

  std::shared_ptr<engine::Material> mat;
  float currentTime = 0.0f;
  bool initialized = false;
  engine::Vector3 initialScale{1.0f};
};

// A caption and a VIP price on a scroll-list card.
class CarPriceDisplay : public ScrollListItem {
 public:
  static void DeclareType();
  engine::Ref<engine::TextMesh> priceDisplay;
  engine::Ref<engine::TextMesh> priceLabel;

  void Set(const std::string& label, const Price& price);
  void Hide();
};
