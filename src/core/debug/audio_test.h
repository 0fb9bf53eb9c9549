#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class AudioSource;
}

// Development buttons that play a source forwards ("Normal", pitch 1) or backwards ("Reverse",
// pitch -1, which the audio layer plays as pitch 0: it has no reverse playback).
class AudioTest : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::AudioSource> source;

  void Update() override;
};
