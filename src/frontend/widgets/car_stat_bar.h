#pragma once
#include <string>

#include "data/car_stats.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class DataProperty;
namespace engine {
class Renderer;
class TextMesh;
}  // namespace engine

// One upgradeable stat as a bar and a text. The bar's material fills up to "_Cutoff" and
// highlights the "_CutoffLength" before it (the next level's gain). A stat with no next level
// (at its top, or stored above its table) draws full.
class CarStatBar : public engine::Behaviour {
 public:
  static void DeclareType();
  CarStatType statType = CarStatType::HitPoints;
  std::string suffix;
  engine::Ref<engine::TextMesh> barLabel;
  engine::Ref<engine::Renderer> bar;
  int roundPlaces = 0;
  bool showMax = false;
  bool disableBar = false;

  void SetBarProgress(float progress, float upgradedProgress);
  void SetBarLabel(const std::string& labelText);
  virtual void SetForActual(const DataProperty& d);
  virtual void SetForActual(const DataProperty& d, int currentValue);
  virtual void SetForUpgrade(const DataProperty& d);
  virtual void SetForUpgrade(const DataProperty& d, int currentValue);
  void SetForMax();
  void Show();
  void Hide();

  // The bar's filled share: the level over the table, full when nothing is left to upgrade.
  static float FilledShare(const DataProperty& d);
  static float NextShare(const DataProperty& d);
};

class HitpointCarStatBar : public CarStatBar {
 public:
  static void DeclareType();
  void SetForActual(const DataProperty& d, int currentValue) override;
  using CarStatBar::SetForActual;
};
