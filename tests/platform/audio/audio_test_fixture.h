#pragma once
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/register_types.h"
#include "support/engine_fixture.h"

namespace audio_test {

// A clean engine with the audio system taking part in every frame (no device unless a test
// starts one).
class AudioTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::RegisterAudioTypes();
    engine::World::Get().AddSystem(&engine::AudioSystem::Get());
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::AudioSystem::Get().Shutdown();
    engine::World::Get().RemoveSystem(&engine::AudioSystem::Get());
  }

  static engine::AudioSource* MakeSource(const std::shared_ptr<engine::AudioClip>& clip,
                                         const char* name = "Speaker") {
    auto* source = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    return source;
  }
};

}  // namespace audio_test
