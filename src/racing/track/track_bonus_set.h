#pragma once
#include <string>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

struct MapBonusDataSet;
class TrackBonusPlacement;

// Root of a pickup layout: the pickups of each kind. The map's total of a kind is shared out
// over its pickups, rounded up per pickup. Jump-ahead pickups are laid out but never set up, so
// they give nothing.
class TrackBonusSet : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr const char* directory = "TrackLayouts/BonusSets/";

  std::vector<engine::Ref<TrackBonusPlacement>> goldPlacements;
  std::vector<engine::Ref<TrackBonusPlacement>> expPlacements;
  std::vector<engine::Ref<TrackBonusPlacement>> nitroPlacements;
  std::vector<engine::Ref<TrackBonusPlacement>> repairPlacements;
  std::vector<engine::Ref<TrackBonusPlacement>> superPlacements;

  // directory + bonusSet.bonusSetTemplateName at the origin, moved to `offset` and initialised;
  // none, with an error logged, when it cannot be made.
  static TrackBonusSet* Create(int racerCount, const MapBonusDataSet& bonusSet, const engine::Vector3& offset);
  // What each of `count` pickups gives of `total`: rounded up, 0 without pickups.
  static int AmountPerPickup(int total, int count);

  void Init(int racerCount, const MapBonusDataSet& bonusSet);
  void Update() override;

  const std::vector<engine::Ref<TrackBonusPlacement>>& AllPlacements() const { return allPlacements; }

 private:
  void InitGroup(std::vector<engine::Ref<TrackBonusPlacement>>& group, int total);

  int racerCount = 0;
  // Gold, experience, nitro and repair, in that order.
  std::vector<engine::Ref<TrackBonusPlacement>> allPlacements;
};
