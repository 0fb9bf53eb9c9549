/*
 * Tests the track pickups from the sharing of the map totals to their effect on a race. A set
 * gives each placement its amount, and a car's trigger then makes a placement pay out once for
 * that racer. The player's use also hides the model, throws a spark and plays a sound, while an
 * opponent's use leaves no visible trace. Most tests call OnTriggerEnter directly, and one lets
 * the physics step find the contact. The race totals, the hit points of the cars and the log show
 * the outcome.
 */
#include <string>
#include <vector>

#include "core/sound/sfx_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/resources/object_template.h"
#include "racing/cameras/follow_camera.h"
#include "racing/track/track_bonus_particles.h"
#include "racing/track/track_bonus_placement.h"
#include "racing/track/track_bonus_set.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/car_collider.h"
#include "track_content_test_support.h"

namespace track_test {
namespace {

// One row holds a map total, the number of pickups and the amount expected for each of them.
struct AmountRow {
  int total;
  int count;
  int each;
};

class BonusAmountTest : public testing::TestWithParam<AmountRow> {};

// Rounding up means that the pickups together may give more than the total: 100 over 3 is 34 each,
// 102 in all. It also keeps a small total from vanishing, as 1 over 4 still gives 1. No pickups
// give 0 instead of a division by zero.
TEST_P(BonusAmountTest, TotalIsSharedRoundedUp) {
  EXPECT_EQ(TrackBonusSet::AmountPerPickup(GetParam().total, GetParam().count), GetParam().each);
}

INSTANTIATE_TEST_SUITE_P(Rows, BonusAmountTest,
                         testing::Values(AmountRow{100, 3, 34}, AmountRow{0, 3, 0}, AmountRow{99, 3, 33},
                                         AmountRow{1, 4, 1}, AmountRow{50, 0, 0}));

TEST(BonusTemplateNameTest, EveryKindHasATemplateAndTheRestFallBackToGold) {
  EXPECT_EQ(TrackBonusPlacement::GetTemplateName(TrackBonusType::Repair), "RepairBonus");
  EXPECT_EQ(TrackBonusPlacement::GetTemplateName(TrackBonusType::Nitro), "NitroBonus");
  EXPECT_EQ(TrackBonusPlacement::GetTemplateName(TrackBonusType::Gold), "GoldBonus");
  EXPECT_EQ(TrackBonusPlacement::GetTemplateName(TrackBonusType::Exp), "ExpBonus");
  EXPECT_EQ(TrackBonusPlacement::GetTemplateName(TrackBonusType::SuperPlace), "SuperBonus");
  // Damage is a named kind without a template of its own, so it borrows the gold one, as the raw
  // value 9 below does.
  EXPECT_EQ(TrackBonusPlacement::GetTemplateName(TrackBonusType::Damage), "GoldBonus");
  EXPECT_EQ(TrackBonusPlacement::GetTemplateName(static_cast<TrackBonusType>(9)), "GoldBonus");
}

class BonusTest : public ContentTest {
 protected:
  // The pickup stands at z = 50 without a parent. The check is an EXPECT because an ASSERT needs a
  // function that returns void.
  TrackBonusPlacement& Pickup(TrackBonusType type, int amount, int racers) {
    TrackBonusPlacement* placement = TrackBonusPlacement::Create(type, amount, racers, engine::Vector3(0, 1, 50), nullptr);
    EXPECT_NE(placement, nullptr);
    return *placement;
  }
  // A missing model counts as not shown, so a test that expects a hidden model should first see it
  // shown.
  static bool ModelShown(const TrackBonusPlacement& pickup) {
    engine::Transform* model = pickup.transform().Find("Model");
    return model && model->gameObject().ActiveSelf();
  }
  // Destroyed sparks may still be listed among the children, so they are left out of the count.
  static int Sparks(const TrackBonusPlacement& pickup) {
    int sparks = 0;
    for (const auto& child : pickup.gameObject().Children()) {
      if (child->Name() == "Impact_Spark" && !child->IsDestroyed()) ++sparks;
    }
    return sparks;
  }
  // A missing sound manager or sound source counts as silence.
  static bool BonusSoundPlaying() {
    SFXManager* sfx = SFXManager::Instance();
    return sfx && sfx->bonusSound && sfx->bonusSound->IsPlaying();
  }
};

// The layout form of the pickup sets, with the real pickup templates.
TEST_F(BonusTest, SetSharesTheMapTotalsAndLeavesJumpAheadPickupsUnset) {
  Build({.racers = 3});
  const engine::Json layout = engine::Json::parse(R"({
    "name": "BonusSet",
    "components": [{"type": "TrackBonusSet", "fields": {
      "goldPlacements": ["Gold0#TrackBonusPlacement", "Gold1#TrackBonusPlacement", "Gold2#TrackBonusPlacement"],
      "expPlacements": ["Exp0#TrackBonusPlacement", "Exp1#TrackBonusPlacement"],
      "nitroPlacements": ["Nitro0#TrackBonusPlacement", "Nitro1#TrackBonusPlacement"],
      "repairPlacements": ["Repair0#TrackBonusPlacement"],
      "superPlacements": ["Super0#TrackBonusPlacement"]}}],
    "children": [
      {"name": "Gold0", "template": "Prefabs/Bonus/GoldBonus", "position": [0, 1, 10]},
      {"name": "Gold1", "template": "Prefabs/Bonus/GoldBonus", "position": [0, 1, 20]},
      {"name": "Gold2", "template": "Prefabs/Bonus/GoldBonus", "position": [0, 1, 30]},
      {"name": "Exp0", "template": "Prefabs/Bonus/ExpBonus", "position": [0, 1, 40]},
      {"name": "Exp1", "template": "Prefabs/Bonus/ExpBonus", "position": [0, 1, 50]},
      {"name": "Nitro0", "template": "Prefabs/Bonus/NitroBonus", "position": [0, 1, 60]},
      {"name": "Nitro1", "template": "Prefabs/Bonus/NitroBonus", "position": [0, 1, 70]},
      {"name": "Repair0", "template": "Prefabs/Bonus/RepairBonus", "position": [0, 1, 80]},
      {"name": "Super0", "template": "Prefabs/Bonus/SuperBonus", "position": [0, 1, 90]}]})");
  TrackBonusSet* set = engine::InstantiateJson(layout, "bonus layout")->GetComponent<TrackBonusSet>();
  ASSERT_NE(set, nullptr);
  MapBonusDataSet totals;
  // Gold is shared as 100 over 3, rounded up to 34. Nitro ignores its total: 7 over 2 pickups
  // would be 4 each, yet each gets 1. The single repair pickup gets the whole 5, and the zero for
  // experience still initialises its two pickups.
  totals.goldBonus.amount = 100;
  totals.expBonus.amount = 0;
  totals.nitroBonus.amount = 7;
  totals.repairBonus.amount = 5;
  set->Init(3, totals);

  std::vector<std::string> order;
  std::vector<int> amounts;
  // The list runs gold, experience, nitro, repair and leaves the super pickup out, which is also
  // why that one is never initialised.
  for (const auto& placement : set->AllPlacements()) {
    order.push_back(placement->gameObject().Name());
    amounts.push_back(placement->amount);
    EXPECT_TRUE(placement->IsInitialized());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Gold0", "Gold1", "Gold2", "Exp0", "Exp1", "Nitro0", "Nitro1", "Repair0"}));
  EXPECT_EQ(amounts, (std::vector<int>{34, 34, 34, 0, 0, 1, 1, 5}));
  EXPECT_EQ(set->goldPlacements[0]->type, TrackBonusType::Gold);
  EXPECT_EQ(set->repairPlacements[0]->type, TrackBonusType::Repair);
  ASSERT_EQ(set->superPlacements.size(), 1u);
  EXPECT_EQ(set->superPlacements[0]->type, TrackBonusType::SuperPlace);
  EXPECT_FALSE(set->superPlacements[0]->IsInitialized());

  // A never-initialised jump-ahead pickup ignores every car and stays as it is.
  TrackBonusPlacement& super = *set->superPlacements[0];
  // Both the player and an opponent are tried, as the two take different paths in an initialised
  // pickup.
  super.OnTriggerEnter(TriggerOf(0));
  super.OnTriggerEnter(TriggerOf(2));
  EXPECT_TRUE(ModelShown(super));
  EXPECT_TRUE(super.enabledForPlayer);
  EXPECT_EQ(Sparks(super), 0);
  EXPECT_FALSE(log.Contains("[Game] Super place used"));
}

TEST_F(BonusTest, PlayerGoldGoesToTheRaceAndTheOpponentsTakeItInvisibly) {
  Build({.racers = 3});
  TrackBonusPlacement& gold = Pickup(TrackBonusType::Gold, 34, 3);
  ASSERT_TRUE(ModelShown(gold));

  // Only colliders that lead to a car count.
  engine::GameObject* stray = engine::GameObject::Create("Stray");
  gold.OnTriggerEnter(*stray->AddComponent<engine::BoxCollider>());
  EXPECT_FALSE(gold.IsUsedBy(0));

  // The opponent goes first, so that the untouched model, sound and totals can be checked before
  // the player changes them.
  gold.OnTriggerEnter(TriggerOf(1));
  EXPECT_TRUE(gold.IsUsedBy(1));
  EXPECT_EQ(Race().GoldAcquiredByPlayer(), 0);
  EXPECT_TRUE(ModelShown(gold));
  EXPECT_TRUE(gold.enabledForPlayer);
  EXPECT_EQ(Sparks(gold), 0);
  EXPECT_FALSE(BonusSoundPlaying());

  gold.OnTriggerEnter(TriggerOf(0));
  EXPECT_EQ(Race().GoldAcquiredByPlayer(), 34);
  EXPECT_FALSE(ModelShown(gold));
  EXPECT_FALSE(gold.enabledForPlayer);
  ASSERT_EQ(Sparks(gold), 1);
  engine::Transform* spark = gold.transform().Find("Impact_Spark");
  ASSERT_NE(spark, nullptr);
  // The position is local to the pickup, so the spark is 1.5 along the pickup's own z axis
  // wherever the pickup stands.
  EXPECT_NEAR(engine::math::Distance(spark->LocalPosition(), engine::Vector3(0, 0, 1.5f)), 0.0f, 1e-4f);
  EXPECT_TRUE(BonusSoundPlaying());

  // Each racer once.
  gold.OnTriggerEnter(TriggerOf(0));
  gold.OnTriggerEnter(TriggerOf(2));
  gold.OnTriggerEnter(TriggerOf(2));
  EXPECT_EQ(Race().GoldAcquiredByPlayer(), 34);
  EXPECT_EQ(Sparks(gold), 1);
  EXPECT_TRUE(gold.IsUsedBy(2));
}

TEST_F(BonusTest, ExperienceAndRepairReachTheirTargets) {
  Build({.racers = 2});
  TrackBonusPlacement& exp = Pickup(TrackBonusType::Exp, 15, 2);
  // An opponent's contact must not add to the player's experience, so it is checked first, while
  // the total is still 0.
  exp.OnTriggerEnter(TriggerOf(1));
  EXPECT_EQ(Race().ExpAcquiredByPlayer(), 0);
  exp.OnTriggerEnter(TriggerOf(0));
  EXPECT_EQ(Race().ExpAcquiredByPlayer(), 15);

  TrackBonusPlacement& repair = Pickup(TrackBonusType::Repair, 4, 2);
  // The player goes from 3 to 3 + 4 = 7. The opponent would reach 8 + 4 = 12 and is held at its
  // maximum of 10. The player's second contact adds nothing, otherwise the result would be 10 and
  // not 7.
  CarOf(0).maxHitPoints = 10;
  CarOf(0).hitPoints = 3;
  CarOf(1).maxHitPoints = 10;
  CarOf(1).hitPoints = 8;
  repair.OnTriggerEnter(TriggerOf(0));
  repair.OnTriggerEnter(TriggerOf(1));
  repair.OnTriggerEnter(TriggerOf(0));
  EXPECT_EQ(CarOf(0).hitPoints, 7);
  EXPECT_EQ(CarOf(1).hitPoints, 10);
}

TEST_F(BonusTest, NitroComesBackForThePlayerThirtySecondsLater) {
  Build({.racers = 2});
  TrackBonusPlacement& nitro = Pickup(TrackBonusType::Nitro, 1, 2);
  // Waiting 12 s first shows that the 30 s count from the moment of use and not from the creation
  // of the pickup.
  Seconds(12.0f);
  nitro.OnTriggerEnter(TriggerOf(0));
  nitro.OnTriggerEnter(TriggerOf(1));
  EXPECT_FALSE(ModelShown(nitro));
  // The samples at 29.8 and 30.2 s after the use stand close on both sides of the return.
  Seconds(29.8f);
  EXPECT_FALSE(ModelShown(nitro));
  EXPECT_TRUE(nitro.IsUsedBy(0));
  Seconds(0.4f);
  EXPECT_TRUE(ModelShown(nitro));
  EXPECT_TRUE(nitro.enabledForPlayer);
  EXPECT_FALSE(nitro.IsUsedBy(0));
  // Only the player's use returns.
  EXPECT_TRUE(nitro.IsUsedBy(1));

  nitro.OnTriggerEnter(TriggerOf(0));
  EXPECT_TRUE(nitro.IsUsedBy(0));
  EXPECT_FALSE(ModelShown(nitro));
  // One spark for each of the player's two uses; the opponent's contact added none.
  EXPECT_EQ(Sparks(nitro), 2);
}

TEST_F(BonusTest, DamageKindLogsAndIsStillConsumed) {
  Build({.racers = 2});
  TrackBonusPlacement& damage = Pickup(TrackBonusType::Damage, 3, 2);
  EXPECT_EQ(damage.type, TrackBonusType::Damage);
  // The hit points are kept for comparison, since this kind must neither hurt nor repair the car.
  const int hitPoints = CarOf(0).hitPoints;
  damage.OnTriggerEnter(TriggerOf(0));
  EXPECT_TRUE(log.Contains("[TrackBonusPlacement] Type not found: Damage"));
  EXPECT_TRUE(damage.IsUsedBy(0));
  EXPECT_FALSE(ModelShown(damage));
  EXPECT_EQ(Race().GoldAcquiredByPlayer(), 0);
  EXPECT_EQ(CarOf(0).hitPoints, hitPoints);
  // The log is emptied so that the check below sees the second contact alone. A used pickup
  // returns before it looks at its kind, so the message does not come again.
  log.Clear();
  damage.OnTriggerEnter(TriggerOf(0));
  EXPECT_FALSE(log.Contains("Type not found"));
}

// The pickup's trigger and a car's trigger meet in the physics step.
TEST_F(BonusTest, CarDrivingIntoThePickupTakesIt) {
  Build({.racers = 1});
  TrackBonusPlacement& gold = Pickup(TrackBonusType::Gold, 20, 1);
  Car& car = CarOf(0);
  car.gameObject().AddComponent<engine::Rigidbody>()->SetKinematic(true);
  TriggerOf(0);
  // 10 m short of the pickup at z = 50, to show that nothing is taken from a distance. The next
  // position is half a metre past its centre, well inside.
  car.transform().SetPosition(engine::Vector3(0, 1, 40));
  Frames(3);
  EXPECT_EQ(Race().GoldAcquiredByPlayer(), 0);
  car.transform().SetPosition(engine::Vector3(0, 1, 50.5f));
  Frames(3);
  EXPECT_EQ(Race().GoldAcquiredByPlayer(), 20);
  EXPECT_FALSE(ModelShown(gold));
}

TEST_F(BonusTest, VisibleModelTurnsToTheWayTheRaceCameraLooks) {
  Build({.racers = 1, .cameraRig = true});
  TrackBonusPlacement& gold = Pickup(TrackBonusType::Gold, 5, 1);
  ASSERT_TRUE(FollowCamera::instance && FollowCamera::instance->camTransform);
  engine::Transform& rigCamera = FollowCamera::instance->camTransform->transform();
  // A yaw of 90 degrees makes the camera look along +x, while the model still faces +z.
  rigCamera.SetEulerAngles(engine::Vector3(0, 90, 0));
  engine::Transform& model = gold.model->transform();
  gold.Tick();
  // Not drawn last frame: left as it is.
  EXPECT_NEAR(model.Forward().z, 1.0f, 1e-4f);
  // Marks the renderers as drawn, which is what the pickup asks for before it turns its model.
  for (engine::Renderer* renderer : gold.model->GetComponentsInChildren<engine::Renderer>()) renderer->SetVisible(true);
  gold.Tick();
  EXPECT_NEAR(model.Forward().x, 1.0f, 1e-4f);
  // The camera now looks along -z, but the player has taken the pickup. The hidden model keeps
  // facing +x, so turning stops with the player's use.
  rigCamera.SetEulerAngles(engine::Vector3(0, 180, 0));
  gold.OnTriggerEnter(TriggerOf(0));
  gold.Tick();
  EXPECT_NEAR(model.Forward().x, 1.0f, 1e-4f);
}

TEST_F(BonusTest, SharedParticleEmitsOneWhereAsked) {
  Build({.racers = 1});
  // The first call creates the shared instance and the second one reuses it. Each call moves the
  // one particle system to the given point and emits a single particle, and the earlier particle
  // still counts, which gives 2 at the end.
  TrackBonusParticles::EmitAt(engine::Vector3(3, 4, 5));
  ASSERT_TRUE(TrackBonusParticles::instance);
  TrackBonusParticles* first = TrackBonusParticles::instance.Get();
  ASSERT_TRUE(first->particles);
  EXPECT_EQ(first->particles->ParticleCount(), 1);
  EXPECT_NEAR(engine::math::Distance(first->particles->transform().Position(), engine::Vector3(3, 4, 5)), 0.0f, 1e-4f);
  TrackBonusParticles::EmitAt(engine::Vector3(0, 0, 0));
  EXPECT_EQ(TrackBonusParticles::instance.Get(), first);
  EXPECT_EQ(first->particles->ParticleCount(), 2);
}

}  // namespace
}  // namespace track_test
