/*
 * Spawns a pickup layout and shares the map's totals out over its pickups. Create places the
 * layout and calls Init, which gives each group its amount per pickup and then gathers the groups
 * in allPlacements. Update ticks that list, so a pickup missing from it never turns to the camera.
 */
#include "racing/track/track_bonus_set.h"

#include <cmath>

#include "core/extensions/creation_helper.h"
#include "data/map_data.h"
#include "platform/reflect/type_registry.h"
#include "racing/track/track_bonus_placement.h"

TrackBonusSet* TrackBonusSet::Create(int racerCount, const MapBonusDataSet& bonusSet, const engine::Vector3& offset) {
  TrackBonusSet* set = CreationHelper::Spawn<TrackBonusSet>(directory + bonusSet.bonusSetTemplateName,
                                                            engine::Vector3(0.0f));
  if (!set) return nullptr;
  set->transform().SetPosition(offset);
  set->Init(racerCount, bonusSet);
  return set;
}

int TrackBonusSet::AmountPerPickup(int total, int count) {
  if (count <= 0) return 0;
  // Divided as doubles, since integer division would drop the fraction before ceil sees it: 100
  // over 3 pickups gives 34 each, 102 in all.
  return static_cast<int>(std::ceil(static_cast<double>(total) / static_cast<double>(count)));
}

void TrackBonusSet::InitGroup(std::vector<engine::Ref<TrackBonusPlacement>>& group, int total) {
  if (group.empty()) return;
  const int amount = AmountPerPickup(total, static_cast<int>(group.size()));
  for (engine::Ref<TrackBonusPlacement>& placement : group) {
    if (placement) placement->Init(racerCount, amount);
  }
}

void TrackBonusSet::Init(int racerCount_, const MapBonusDataSet& bonusSet) {
  // Stored before the groups are set up, because InitGroup hands this member on to each pickup.
  racerCount = racerCount_;
  InitGroup(goldPlacements, bonusSet.goldBonus.amount);
  InitGroup(expPlacements, bonusSet.expBonus.amount);
  InitGroup(repairPlacements, bonusSet.repairBonus.amount);
  // One tank per nitro pickup.
  InitGroup(nitroPlacements, static_cast<int>(nitroPlacements.size()));
  // Emptied first, so a repeated Init does not list pickups twice. superPlacements is left out and
  // is therefore not ticked either.
  allPlacements.clear();
  for (const auto* group : {&goldPlacements, &expPlacements, &nitroPlacements, &repairPlacements}) {
    allPlacements.insert(allPlacements.end(), group->begin(), group->end());
  }
}

void TrackBonusSet::Update() {
  for (engine::Ref<TrackBonusPlacement>& placement : allPlacements) {
    if (placement) placement->Tick();
  }
}

void TrackBonusSet::DeclareType() {

  engine::Reflect<TrackBonusSet>("TrackBonusSet")
      .Base<engine::Behaviour>()
      .Field("goldPlacements", &TrackBonusSet::goldPlacements)
      .Field("expPlacements", &TrackBonusSet::expPlacements)
      .Field("nitroPlacements", &TrackBonusSet::nitroPlacements)
      .Field("repairPlacements", &TrackBonusSet::repairPlacements)
      .Field("superPlacements", &TrackBonusSet::superPlacements);
}
