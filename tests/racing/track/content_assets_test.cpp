/*
 * Loads the track's templates and animation controllers by path and checks the structure that the
 * racing code reads from them: components, tags, child order, slot positions and clip events. A
 * test spawns or loads its asset, asserts that a component exists before looking into it, then
 * compares the authored values. The log check comes at the end of the test, so that an error or
 * warning raised while loading fails it even when the object looks right. Pickups run as a
 * parameterised test with one row per bonus type, while the other assets are named or looped over
 * inside their tests.
 */
#include <string>
#include <vector>

#include "core/extensions/creation_helper.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_controller.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/resources/resources.h"
#include "racing/track/cinematic_camera.h"
#include "racing/track/track_bonus_particles.h"
#include "racing/track/track_bonus_placement.h"
#include "racing/track/track_moving_object.h"
#include "racing/track/track_moving_object_collider.h"
#include "racing/track/track_starting_locations.h"
#include "track_content_test_support.h"

namespace track_test {
namespace {

class ContentAssetsTest : public ContentTest {
 protected:
  // A failed spawn is recorded with EXPECT, because ASSERT macros cannot be used in a function
  // that returns a value. The null still reaches the caller, which has to assert on it before
  // using the object.
  engine::GameObject* Make(const std::string& path) {
    engine::GameObject* object = CreationHelper::SpawnLocal(path, nullptr, engine::Vector3(0.0f));
    EXPECT_NE(object, nullptr) << path;
    return object;
  }
  // Counts what the log has captured up to this call, so it belongs after the last step that could
  // log something.
  void ExpectCleanLog(const std::string& what) const {
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << what;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << what;
  }
};

struct PickupRow {
  TrackBonusType type;
};

class PickupTemplateTest : public ContentAssetsTest, public testing::WithParamInterface<PickupRow> {};

TEST_P(PickupTemplateTest, PickupHasItsKindATriggerAndAModelFirst) {
  const std::string path = TrackBonusPlacement::directory + TrackBonusPlacement::GetTemplateName(GetParam().type);
  engine::GameObject* pickup = Make(path);
  ASSERT_NE(pickup, nullptr);
  TrackBonusPlacement* placement = pickup->GetComponent<TrackBonusPlacement>();
  ASSERT_NE(placement, nullptr);
  // Catches a name lookup that leads to a valid pickup template of the wrong kind.
  EXPECT_EQ(placement->type, GetParam().type);
  engine::BoxCollider* trigger = pickup->GetComponent<engine::BoxCollider>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->IsTrigger());
  // Checked with ASSERT because child 0 is fetched below.
  ASSERT_GT(pickup->transform().ChildCount(), 0);
  // The model reference is examined only after Init, and must then be the first child. Putting
  // another child ahead of the model in the template breaks this.
  placement->Init(2, 1);
  ASSERT_TRUE(placement->model);
  EXPECT_EQ(placement->model.Get(), &pickup->transform().GetChild(0)->gameObject());
  // A first child without a renderer in its hierarchy would satisfy the pointer check yet show
  // nothing on the road.
  EXPECT_FALSE(placement->model->GetComponentsInChildren<engine::Renderer>().empty());
  ExpectCleanLog(path);
}

// The kinds are listed by hand, so a new bonus type is not covered until it gets a row here.
INSTANTIATE_TEST_SUITE_P(Kinds, PickupTemplateTest,
                         testing::Values(PickupRow{TrackBonusType::Gold}, PickupRow{TrackBonusType::Exp},
                                         PickupRow{TrackBonusType::Nitro}, PickupRow{TrackBonusType::Repair},
                                         PickupRow{TrackBonusType::SuperPlace}));

TEST_F(ContentAssetsTest, TrafficVehiclesHaveATaggedColliderAndAPaceInSegments) {
  // Walks the same path list that the class publishes, so a template added there is checked
  // without a change here.
  for (const char* path : TrackMovingObject::templatePaths) {
    engine::GameObject* vehicle = Make(path);
    ASSERT_NE(vehicle, nullptr);
    TrackMovingObject* mover = vehicle->GetComponent<TrackMovingObject>();
    ASSERT_NE(mover, nullptr) << path;
    // Both ends of the range are allowed: 0.2 and 0.6 pass, 0.61 fails.
    EXPECT_GE(mover->speed, 0.2f) << path;
    EXPECT_LE(mover->speed, 0.6f) << path;
    engine::Rigidbody* body = vehicle->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr) << path;
    EXPECT_TRUE(body->IsKinematic());
    int tagged = 0;
    for (engine::Collider* collider : vehicle->GetComponentsInChildren<engine::Collider>()) {
      // Colliders without the tag are skipped and may be of any sort. The tagged one has to be
      // solid and carry a marker that leads back to the mover on this same vehicle.
      if (!collider->CompareTag("MovingObjects")) continue;
      ++tagged;
      EXPECT_FALSE(collider->IsTrigger());
      TrackMovingObjectCollider* marker = collider->gameObject().GetComponent<TrackMovingObjectCollider>();
      ASSERT_NE(marker, nullptr) << path;
      EXPECT_EQ(marker->parent.Get(), mover);
    }
    // Counted outside the loop because the checks inside it pass unnoticed when no collider has
    // the tag. Two tagged colliders are refused as well.
    EXPECT_EQ(tagged, 1) << path;
  }
  ExpectCleanLog("traffic");
}

TEST_F(ContentAssetsTest, StartGridHasSixSlotsBehindTheLineAndItsCamera) {
  engine::GameObject* grid = Make("Prefabs/StartGrid");
  ASSERT_NE(grid, nullptr);
  TrackStartingLocations* locations = grid->GetComponent<TrackStartingLocations>();
  ASSERT_NE(locations, nullptr);
  ASSERT_EQ(locations->points.size(), 6u);
  for (size_t i = 0; i < locations->points.size(); ++i) {
    // Positions are local to the slot's parent: 3 to the left or right of the centre line and at
    // least 6 behind the origin along z.
    const engine::Vector3 slot = locations->points[i]->transform().LocalPosition();
    // Ties list order to object names, Slot0 to Slot5, so a shuffled list fails even if the
    // positions are fine.
    EXPECT_EQ(locations->points[i]->Name(), engine::Str("Slot", i));
    EXPECT_FLOAT_EQ(std::abs(slot.x), 3.0f);
    EXPECT_LE(slot.z, -6.0f);
  }
  ASSERT_TRUE(locations->cinematicCamera);
  EXPECT_EQ(locations->cinematicCamera->gameObject().Name(), "CinematicCamera");
  ASSERT_TRUE(locations->twoOrLessCarsAnimControl);
  ExpectCleanLog("start grid");
}

TEST_F(ContentAssetsTest, FlightsEndBeforeTheStartWithTheEventThatHandsOver) {
  for (const char* path : {"Animations/PreRace/FlightControl", "Animations/PreRace/FlightSmallControl"}) {
    auto controller = engine::Resources::Load<engine::AnimatorController>(path);
    ASSERT_TRUE(controller) << path;
    // Only the entry state is looked at; a flight placed in another state of the controller would
    // not be found here.
    const engine::AnimatorController::State* state = controller->Find(controller->entry);
    ASSERT_NE(state, nullptr) << path;
    ASSERT_TRUE(state->clip) << path;
    const engine::AnimationClip& clip = *state->clip;
    EXPECT_FALSE(clip.loop);
    EXPECT_LT(clip.length, 4.5f) << path;
    // Calling back() on an empty vector is undefined, so an empty list has to stop the test here.
    ASSERT_FALSE(clip.events.empty()) << path;
    EXPECT_EQ(clip.events.back().function, "PreRaceCinematicFinished");
    // The last listed event sits exactly on the end of the clip, so the hand-over does not cut the
    // flight short. Changing the clip length means moving the event too.
    EXPECT_FLOAT_EQ(clip.events.back().time, clip.length);
  }
  ExpectCleanLog("flights");
}

TEST_F(ContentAssetsTest, SparkAndSharedParticleLoad) {
  engine::GameObject* spark = Make(TrackBonusPlacement::sparkTemplate);
  ASSERT_NE(spark, nullptr);
  engine::ParticleSystem* burst = spark->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(burst, nullptr);
  EXPECT_FALSE(burst->looping);
  // The shared instance is dereferenced on the next line, so its creation is asserted first.
  ASSERT_NE(TrackBonusParticles::Create(), nullptr);
  EXPECT_TRUE(TrackBonusParticles::instance->particles);
  ExpectCleanLog("particles");
}

}  // namespace
}  // namespace track_test
