#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class TextMesh;
}  // namespace engine

// The free pack's reward label; it always reads the video's fixed reward.
class AdColonyRewardAmountDisplay : public engine::Behaviour {
 public:
  static void DeclareType();
  static constexpr int VIDEO_REWARD_AMOUNT = 3;
  static engine::Ref<AdColonyRewardAmountDisplay> instance;

  engine::Ref<engine::TextMesh> display;

  void OnCreate() override;
  // Writes the fixed reward, whatever is passed.
  void SetRewardAmount(int amount);
};
