/*
 * Draws the fake ad anew each frame and turns a button press into a result for the setter that
 * opened it. On a 1000 by 500 screen the rewarded buttons are 500 by 100 each, side by side at the
 * top.
 */
#include "ads/mock/mock_ad.h"

#include "ads/mock/mock_ad_setter.h"
#include "platform/render/debug_gui.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

using engine::DebugGui;
using engine::Rect;

void MockAd::LateUpdate() {
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  if (isRewarded) {
    DebugGui::Box(Rect{0, 0, width, height}, "This is a rewarded vid\nAd unit: " + adId);
    const float buttonWidth = width / 2, buttonHeight = height / 5;
    if (DebugGui::Button(Rect{0, 0, buttonWidth, buttonHeight}, "Success")) {
      Close(true);
    } else if (DebugGui::Button(Rect{buttonWidth, 0, buttonWidth, buttonHeight}, "Failure")) {
      Close(false);
    }
  } else if (DebugGui::Button(Rect{0, 0, width, height}, "This is an interstitial\nAd unit: " + adId)) {
    Close(true);
  }
}

// The setter is held weakly: if it is gone, the ad just removes itself.
void MockAd::Close(bool result) {
  if (std::shared_ptr<MockAdSetter> owner = setter.lock()) owner->AdClosed(adId, result);
  engine::World::Get().Destroy(&gameObject());
}
