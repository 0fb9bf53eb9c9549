/*
 * Writes the fixed video reward into a text label when the label is created, and keeps a static
 * reference to the latest one.
 */
#include "frontend/menus/ad_colony_reward_amount_display.h"

#include <string>

#include "platform/base/global_state.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"

engine::Ref<AdColonyRewardAmountDisplay> AdColonyRewardAmountDisplay::instance;

namespace {
const engine::GlobalState::SignUp reset([] { AdColonyRewardAmountDisplay::instance.Reset(); });
}  // namespace

void AdColonyRewardAmountDisplay::OnCreate() {
  instance.Reset(this);
  // A label assigned beforehand wins; otherwise the text on the same object is used.
  if (!display) display.Reset(gameObject().GetComponent<engine::TextMesh>());
  SetRewardAmount(VIDEO_REWARD_AMOUNT);
}

// SetRewardAmount(10) still shows "3".
void AdColonyRewardAmountDisplay::SetRewardAmount(int) {
  if (display) display->text = std::to_string(VIDEO_REWARD_AMOUNT);
}

void AdColonyRewardAmountDisplay::DeclareType() {
  engine::Reflect<AdColonyRewardAmountDisplay>("AdColonyRewardAmountDisplay")
      .Base<engine::Behaviour>()
      .Field("display", &AdColonyRewardAmountDisplay::display);
}
