// Particle systems simulated without drawing: emission by rate and bursts, play and stop, the
// particle cap, and runs that repeat exactly from a seed.
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include "platform/base/runtime_platform.h"
#include "platform/render/register_types.h"
#include "platform/render/render_system.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;

class ParticleSystemTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterRenderTypes();
  }
  ParticleSystem* Make(bool playOnAwake = false, uint32_t seed = 7) {
    GameObject* object = GameObject::Create("Sparks");
    // Settings are read when the component is created, as a template would set them.
    auto system = std::make_shared<ParticleSystem>();
    system->playOnAwake = playOnAwake;
    system->randomSeed = seed;
    system->startLifetime = Vector2(1.0f, 1.0f);
    system->emissionRate = 0;
    object->AttachComponent(system, true);
    return system.get();
  }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndItsBurstsWhilePlaying) {
  ParticleSystem* sparks = Make();
  sparks->emissionRate = 10;
  sparks->duration = 1;
  sparks->bursts = {{0.0f, 5}, {0.5f, 3}};
  EXPECT_FALSE(sparks->IsPlaying());
  sparks->Simulate(0.1f);
  EXPECT_EQ(sparks->ParticleCount(), 0) << "nothing while stopped";
  sparks->Play();
  sparks->Simulate(0.25f);
  EXPECT_EQ(sparks->ParticleCount(), 5 + 2);
  sparks->Simulate(0.5f);  // to 0.75 s: the second burst and five more
  EXPECT_EQ(sparks->ParticleCount(), 5 + 3 + 7);
  // Past a cycle the first ones die and a looping system starts again with its bursts.
  sparks->Simulate(0.5f);
  EXPECT_TRUE(sparks->IsPlaying());
  // The first seven die at 1 s; three more end the cycle, then the burst and two start the next.
  EXPECT_EQ(sparks->ParticleCount(), 8 + 3 + 5 + 2);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndANonLoopingSystemStopsItself) {
  ParticleSystem* smoke = Make(true);
  EXPECT_TRUE(smoke->IsPlaying()) << "plays when created";
  smoke->emissionRate = 20;
  smoke->Simulate(0.5f);
  const int alive = smoke->ParticleCount();
  EXPECT_EQ(alive, 10);
  smoke->Stop();
  EXPECT_FALSE(smoke->IsPlaying());
  smoke->Simulate(0.4f);
  EXPECT_EQ(smoke->ParticleCount(), alive) << "live particles finish their lives";
  smoke->Simulate(0.7f);
  EXPECT_EQ(smoke->ParticleCount(), 0);
  smoke->Emit(4);
  EXPECT_EQ(smoke->ParticleCount(), 4) << "Emit works while stopped";
  smoke->Stop(true);
  EXPECT_EQ(smoke->ParticleCount(), 0);

  ParticleSystem* burst = Make();
  burst->looping = false;
  burst->duration = 0.3f;
  burst->bursts = {{0.0f, 12}};
  burst->Play();
  burst->Simulate(0.2f);
  EXPECT_TRUE(burst->IsPlaying());
  burst->Simulate(0.2f);
  EXPECT_FALSE(burst->IsPlaying());
  EXPECT_EQ(burst->ParticleCount(), 12) << "the burst fired once";
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsCap) {
  ParticleSystem* sparks = Make();
  sparks->maxParticles = 50;
  sparks->Emit(60);
  EXPECT_EQ(sparks->ParticleCount(), 50);
  sparks->maxParticles = -1;
  sparks->Emit(1);
  EXPECT_EQ(sparks->ParticleCount(), 50);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
  auto run = [&](uint32_t seed) {
    ParticleSystem* s = Make(false, seed);
    s->startSpeed = Vector2(1, 10);
    s->gravityModifier = 1;
    s->shape = ParticleShape::Sphere;
    s->Emit(20);
    for (int i = 0; i < 10; ++i) s->Simulate(1.0f / 60.0f);
    return s->WorldBounds();
  };
  const Bounds a = run(42), b = run(42), c = run(43);
  EXPECT_EQ(a.center, b.center);
  EXPECT_EQ(a.extents, b.extents);
  EXPECT_NE(a.center, c.center);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindWhenTheSystemMoves) {
  ParticleSystem* world = Make();
  world->simulationSpace = ParticleSpace::World;
  world->startSpeed = Vector2(0, 0);
  world->startSize = Vector2(0.1f, 0.1f);
  world->shape = ParticleShape::Point;
  world->Emit(1);
  world->transform().SetPosition(Vector3(10, 0, 0));
  world->Simulate(0.1f);
  EXPECT_NEAR(world->WorldBounds().center.x, 0.0f, 1e-4f);

  ParticleSystem* local = Make();
  local->startSpeed = Vector2(0, 0);
  local->shape = ParticleShape::Point;
  local->Emit(1);
  local->transform().SetPosition(Vector3(10, 0, 0));
  local->Simulate(0.1f);
  EXPECT_NEAR(local->WorldBounds().center.x, 10.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, RenderSystemAdvancesThemInGameTimeEvenWithoutAGpu) {
  RenderConfig none;
  none.mode = RenderMode::None;
  EXPECT_FALSE(RenderSystem::Get().Start(none));
  World::Get().AddSystem(&RenderSystem::Get());
  ParticleSystem* smoke = Make(true);
  smoke->emissionRate = 60;
  Frames(30);
  EXPECT_EQ(smoke->ParticleCount(), 30);
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(smoke->ParticleCount(), 30) << "paused with the game";
  smoke->gameObject().SetActive(false);
  Time::SetTimeScale(1);
  Frames(30);
  EXPECT_EQ(smoke->ParticleCount(), 30) << "an inactive system stands still";
  World::Get().RemoveSystem(&RenderSystem::Get());
}

// Nothing ever sees them, and nothing the game decides reads them: a headless run without a
// picture to take spends nothing on them, and they start afresh once something draws.
TEST_F(ParticleSystemTest, AHeadlessRunWithNothingToDrawNeitherEmitsNorAdvancesThem) {
  RenderConfig none;
  none.mode = RenderMode::None;
  EXPECT_FALSE(RenderSystem::Get().Start(none));
  World::Get().AddSystem(&RenderSystem::Get());
  Platform::SetHeadless(true);
  ASSERT_TRUE(RenderSystem::NothingDraws());
  ParticleSystem* smoke = Make(true);
  smoke->emissionRate = 60;
  Frames(30);
  smoke->Emit(5);
  EXPECT_EQ(smoke->ParticleCount(), 0);
  EXPECT_TRUE(smoke->IsPlaying()) << "playing is still the game's to say";

  Platform::SetHeadless(false);
  smoke->Emit(5);
  Frames(30);
  EXPECT_EQ(smoke->ParticleCount(), 5 + 30);
  World::Get().RemoveSystem(&RenderSystem::Get());
}

}  // namespace
