#pragma once
#include <memory>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class Material;
}
class Nitro;

// The nitro gauge: bar quads whose materials draw one segment per tank, filled to the fuel left.
// The fill eases towards the tank; a full tank pulses and a burning one glows.
class NitroDisplay : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr float singleTankScale = 16.0f;
  static constexpr float burningGlow = 1.3f;

  engine::Ref<Nitro> target;
  int tankCount = 0;
  float tankWidth = 1.0f;
  std::vector<engine::Ref<engine::GameObject>> bars;
  // Taken from the bars' renderers (own copies) when the scene gives none.
  std::vector<std::shared_ptr<engine::Material>> barMats;
  float tankPadding = 0.0f;
  float progress = 0.0f;
  float barSize = 1.0f;
  std::shared_ptr<engine::Material> mat;
  engine::Ref<engine::GameObject> icon;
  bool isOn = false;
  float scale = 2.0f;
  float currentFill = 0.0f;

  void OnCreate() override;
  void SetTarget(Nitro* nitro);
  void InitForTarget();
  void SetTanks();
  void SetProgress(float p);
  void Refresh();
  void PlaceIcon() {}
  // The target's fuel as a share of its capacity; 0 for an empty or missing tank.
  float TargetFill() const;

 private:
  void CollectMaterials();
};
