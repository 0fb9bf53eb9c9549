/*
 * Tests the direction arrows, the ramp barrier and the ghost state of a car after a restart. The
 * arrow tests go from the shared materials, which are mirrored and slid, to single signs that swap
 * materials and to path variants that turn chosen signs. The ramp test checks a barrier that
 * decides for itself whether to stay active. The ghost tests feed trigger contacts in by hand and
 * then let time run, since the count of contacts decides whether the blinking may end.
 */
#include <memory>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "racing/track/after_restart_check.h"
#include "racing/track/track1_ramp_collider.h"
#include "racing/track/track_arrow.h"
#include "racing/track/track_arrows.h"
#include "racing/track/track_controller.h"
#include "racing/track/track_paths.h"
#include "track_content_test_support.h"

namespace track_test {
namespace {

// One row holds the two reverse flags and the expected horizontal texture scale of both materials.
// The flags cancel out: when they are equal the scales are 1 and -1, and when they differ they
// swap to -1 and 1.
struct ArrowRow {
  bool mapReverse;
  bool authoredReverse;
  float arrowX;
  float reverseArrowX;
};

class ArrowDirectionTest : public ContentTest, public testing::WithParamInterface<ArrowRow> {};

TEST_P(ArrowDirectionTest, MaterialsPointTheWayTheMapIsDriven) {
  // The map's direction is set before Build so that the track is made with it.
  map.isReverse = GetParam().mapReverse;
  Build({.racers = 1});
  auto arrow = std::make_shared<engine::Material>();
  auto reverse = std::make_shared<engine::Material>();
  // The y scales differ from each other and from 1, so the checks below show that just x is
  // mirrored and that neither material is given the other's scale.
  arrow->SetMainTextureScale(engine::Vector2(1, 2));
  reverse->SetMainTextureScale(engine::Vector2(1, 3));
  TrackArrows* arrows = engine::GameObject::Create("Arrows")->AddComponent<TrackArrows>();
  arrows->arrowMaterial = arrow;
  arrows->reverseArrowMaterial = reverse;
  arrows->reverse = GetParam().authoredReverse;
  // The arrows work out their direction in their first frame, so every field has to be set before
  // it.
  Frames(1);
  EXPECT_FLOAT_EQ(arrow->MainTextureScale().x, GetParam().arrowX);
  EXPECT_FLOAT_EQ(arrow->MainTextureScale().y, 2.0f);
  EXPECT_FLOAT_EQ(reverse->MainTextureScale().x, GetParam().reverseArrowX);
  EXPECT_FLOAT_EQ(reverse->MainTextureScale().y, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Rows, ArrowDirectionTest,
                         testing::Values(ArrowRow{false, false, 1, -1}, ArrowRow{true, false, -1, 1},
                                         ArrowRow{false, true, -1, 1}, ArrowRow{true, true, 1, -1}));

class ArrowsTest : public ContentTest {
 protected:
  // The track is built before the arrows are created, and both materials are in place before any
  // frame runs.
  void SetUp() override {
    ContentTest::SetUp();
    Build({.racers = 1});
    arrows = engine::GameObject::Create("Arrows")->AddComponent<TrackArrows>();
    arrows->arrowMaterial = std::make_shared<engine::Material>();
    arrows->reverseArrowMaterial = std::make_shared<engine::Material>();
  }
  // Makes a sign that shows the forward material, so the first Reverse has to switch it to the
  // reverse one.
  TrackArrow& Sign(const char* name) {
    engine::GameObject* sign = engine::GameObject::Create(name);
    sign->AddComponent<engine::MeshFilter>();
    sign->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(arrows->arrowMaterial);
    TrackArrow* arrow = sign->AddComponent<TrackArrow>();
    arrow->arrows.Reset(arrows);
    return *arrow;
  }
  TrackArrows* arrows = nullptr;
};

TEST_F(ArrowsTest, TextureSlidesEveryHalfSecondFromOneSecondOn) {
  std::vector<float> offsets;
  // The quarter second moves the samples midway between the steps, so a frame of drift cannot
  // change which step is seen. With steps at 1, 1.5, 2 and 2.5 s the offset goes 0.5, 0, 0.5, 0:
  // it wraps round and does not add up.
  Seconds(0.25f);
  for (int i = 0; i < 5; ++i) {
    Seconds(0.5f);
    offsets.push_back(arrows->arrowMaterial->MainTextureOffset().x);
    EXPECT_FLOAT_EQ(arrows->reverseArrowMaterial->MainTextureOffset().x, offsets.back());
  }
  // Sampled at 0.75, 1.25 (after the first step at 1 s), 1.75, 2.25 and 2.75 s.
  EXPECT_EQ(offsets, (std::vector<float>{0.0f, 0.5f, 0.0f, 0.5f, 0.0f}));
}

TEST_F(ArrowsTest, ReversedSignSwapsItsMaterialBackAndForth) {
  TrackArrow& sign = Sign("Sign");
  engine::Renderer* renderer = sign.gameObject().GetComponent<engine::Renderer>();
  sign.Reverse();
  EXPECT_TRUE(sign.isReversed);
  EXPECT_EQ(renderer->SharedMaterial(), arrows->reverseArrowMaterial);
  sign.Reverse();
  EXPECT_FALSE(sign.isReversed);
  EXPECT_EQ(renderer->SharedMaterial(), arrows->arrowMaterial);

  // Without a reverse material the sign keeps what it shows.
  arrows->reverseArrowMaterial.reset();
  sign.Reverse();
  EXPECT_EQ(renderer->SharedMaterial(), arrows->arrowMaterial);

  // A sign without a renderer has nothing to turn.
  TrackArrow* bare = engine::GameObject::Create("Bare")->AddComponent<TrackArrow>();
  bare->Reverse();
  EXPECT_FALSE(bare->isReversed);
}

TEST_F(ArrowsTest, PathVariantTurnsTheArrowsItLists) {
  TrackArrow& turned = Sign("Turned");
  TrackArrow& kept = Sign("Kept");
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  // The arrow sits on a child of the listed object, so the variant has to search below each extra
  // collider, not just on it.
  turned.transform().SetParent(&holder->transform(), false);
  TrackPaths* paths = engine::GameObject::Create("Paths")->AddComponent<TrackPaths>();
  // Holder is index 0 and the kept sign is index 1.
  paths->extraColliders = {engine::Ref<engine::GameObject>(holder), engine::Ref<engine::GameObject>(&kept.gameObject())};
  for (int piece = 0; piece < 2; ++piece) {
    TrackPath* path = engine::GameObject::Create(engine::Str("Piece", piece))->AddComponent<TrackPath>();
    path->points = {engine::Ref<engine::GameObject>(engine::GameObject::Create(engine::Str("Q", piece)))};
    paths->paths.emplace_back(path);
  }
  // The last list holds the indexes of the extra colliders to turn. Index 0 reaches the sign under
  // the holder and index 1 is left out, so that sign stays as it is. Index 5 lies beyond the two
  // entries and ends in a warning.
  paths->pathVariants = {{{{1, false}, {2, false}}, {}, {0, 5}}};
  paths->Setup(0);
  EXPECT_TRUE(turned.isReversed);
  EXPECT_FALSE(kept.isReversed);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Track] Path variant 0 names no arrow at extra collider 5"));
}

// One row gives a path variant, the driving direction and whether the barrier is expected to stay.
// It stays for variants 2 and 3 driven in reverse; either condition alone is not enough.
struct RampRow {
  int variant;
  bool reverse;
  bool stands;
};

class RampColliderTest : public ContentTest, public testing::WithParamInterface<RampRow> {};

TEST_P(RampColliderTest, BarrierStandsOnlyForTheReverseRampVariants) {
  map.pathVariant = GetParam().variant;
  map.isReverse = GetParam().reverse;
  Build({.racers = 1});
  // Variants the ramp collider asks about.
  TrackPaths* paths = engine::GameObject::Create("Paths")->AddComponent<TrackPaths>();
  // Four entries make every variant from 0 to 3 a valid index for Setup.
  paths->pathVariants.resize(4);
  paths->Setup(GetParam().variant);
  // The track is pointed at these paths and given its direction before the frame below, in which
  // the barrier reads both.
  Track().paths.Reset(paths);
  Track().reverse = GetParam().reverse;
  engine::GameObject* barrier = engine::GameObject::Create("RampBarrier");
  barrier->AddComponent<Track1RampCollider>()->track.Reset(&Track());
  Frames(1);
  EXPECT_EQ(barrier->ActiveSelf(), GetParam().stands);
}

INSTANTIATE_TEST_SUITE_P(Rows, RampColliderTest,
                         testing::Values(RampRow{0, true, false}, RampRow{1, true, false}, RampRow{2, true, true},
                                         RampRow{3, true, true}, RampRow{2, false, false}, RampRow{3, false, false}));

// A car body with two meshes and a solid mesh-less collider, carrying the ghost.
class GhostTest : public ContentTest {
 protected:
  // The ghost is added last because it collects the meshes of the car when it is set up; parts
  // added later would be missing from its list.
  void SetUp() override {
    ContentTest::SetUp();
    car = engine::GameObject::Create("GhostCar");
    car->AddComponent<engine::BoxCollider>();
    for (const char* name : {"Body", "Glass"}) {
      engine::GameObject* part = engine::GameObject::Create(name);
      part->transform().SetParent(&car->transform(), false);
      part->AddComponent<engine::MeshFilter>();
      part->AddComponent<engine::MeshRenderer>();
      parts.push_back(part);
    }
    ghost = car->AddComponent<AfterRestartCheck>();
  }
  // Passing a parent makes the collider part of that object, which is how a test gets a contact of
  // the car with itself.
  engine::Collider& Other(int layer, engine::GameObject* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create("Other");
    if (parent) object->transform().SetParent(&parent->transform(), false);
    object->SetLayer(layer);
    return *object->AddComponent<engine::BoxCollider>();
  }
  // True when every part is drawn, so a single hidden part already makes it false.
  bool Shown() const {
    for (engine::GameObject* part : parts) {
      if (!part->GetComponent<engine::MeshRenderer>()->Enabled()) return false;
    }
    return true;
  }
  engine::GameObject* car = nullptr;
  std::vector<engine::GameObject*> parts;
  AfterRestartCheck* ghost = nullptr;
};

TEST_F(GhostTest, CountsOnlyOtherCollidersOnTheGhostLayer) {
  ASSERT_TRUE(ghost->col);
  EXPECT_TRUE(ghost->col->IsTrigger());
  EXPECT_EQ(ghost->col->Size(), engine::Vector3(3, 1, 6));
  EXPECT_EQ(ghost->col->Center(), engine::Vector3(0, 0.2f, 0));
  EXPECT_EQ(ghost->meshes.size(), 2u);
  EXPECT_EQ(ghost->carToChange.Get(), car);

  engine::Collider& a = Other(AfterRestartCheck::ghostLayer);
  engine::Collider& b = Other(AfterRestartCheck::ghostLayer);
  // Neither contact counts: the first is on another layer, the second is on the ghost layer but
  // belongs to the car itself.
  ghost->OnTriggerEnter(Other(0));
  ghost->OnTriggerEnter(Other(AfterRestartCheck::ghostLayer, parts[0]));
  EXPECT_EQ(ghost->trigCnt, 0);
  EXPECT_FALSE(ghost->isCol);
  ghost->OnTriggerEnter(a);
  ghost->OnTriggerEnter(b);
  EXPECT_EQ(ghost->trigCnt, 2);
  EXPECT_TRUE(ghost->isCol);
  ghost->OnTriggerExit(a);
  EXPECT_EQ(ghost->trigCnt, 1);
  EXPECT_TRUE(ghost->isCol);
  ghost->OnTriggerExit(b);
  // A second exit of the same collider must not take the count below zero. The count goes 2, 1, 0,
  // 0; at -1 the next real contact would bring it to 0 and go unnoticed.
  ghost->OnTriggerExit(b);
  EXPECT_EQ(ghost->trigCnt, 0);
  EXPECT_FALSE(ghost->isCol);
  // A count that is not positive clears the flag every frame.
  ghost->isCol = true;
  Frames(1);
  EXPECT_FALSE(ghost->isCol);
}

TEST_F(GhostTest, PulseBlinksUntilNothingOverlapsThenEnds) {
  engine::Collider& other = Other(AfterRestartCheck::ghostLayer);
  // The contact comes before the pulse so that the ghost has a reason to stay when its first check
  // falls due.
  ghost->OnTriggerEnter(other);
  ghost->PulseStart();
  // Samples at 0.25, 0.75 and 1.25 s fall in the middle of the half-second blinks, which read
  // hidden, shown, hidden.
  Seconds(0.25f);
  EXPECT_FALSE(Shown());
  Seconds(0.5f);
  EXPECT_TRUE(Shown());
  Seconds(0.5f);
  EXPECT_FALSE(Shown());
  // Still overlapping at 4 s: it tries again a second later.
  Seconds(3.0f);
  EXPECT_FALSE(ghost->IsDestroyed());
  EXPECT_FALSE(ghost->stop);
  // The contact ends at 4.25 s, and the next check at 5 s finds nothing overlapping. By 5.25 s the
  // ghost component is gone, the car is on the ghost layer and its meshes are drawn again.
  ghost->OnTriggerExit(other);
  Seconds(1.0f);
  EXPECT_TRUE(car->GetComponent<AfterRestartCheck>() == nullptr);
  EXPECT_EQ(car->Layer(), AfterRestartCheck::ghostLayer);
  EXPECT_TRUE(Shown());
  // Adds up the trigger flags of all boxes on the car. Zero means that no trigger box stays behind
  // with the ghost.
  int triggers = 0;
  for (engine::BoxCollider* collider : car->GetComponents<engine::BoxCollider>()) triggers += collider->IsTrigger();
  EXPECT_EQ(triggers, 0);
  // Several blink periods more, to show that no leftover blink hides the car after the end.
  Seconds(2.0f);
  EXPECT_TRUE(Shown());
}

TEST_F(GhostTest, WithoutMeshesThePulseDoesNothing) {
  engine::GameObject* plain = engine::GameObject::Create("Plain");
  AfterRestartCheck* bare = plain->AddComponent<AfterRestartCheck>();
  bare->PulseStart();
  // Six seconds pass the checks at 4 and 5 s, so a pulse that had started would have ended by now
  // and removed the component.
  Seconds(6.0f);
  EXPECT_EQ(plain->GetComponent<AfterRestartCheck>(), bare);
  EXPECT_EQ(plain->Layer(), 0);
}

}  // namespace
}  // namespace track_test
