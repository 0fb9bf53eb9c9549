// The shop's free VIP pack as a player meets it: the main menu's shop button, the pack's watch
// button, a rewarded video that may or may not be there, and its confirmation window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/player_data.h"
#include "frontend/menus/ad_colony_reward_amount_display.h"
#include "frontend/menus/shine_ad_colony.h"
#include "frontend/menu_test_support.h"
#include "frontend/menus/free_vip_pack.h"
#include "frontend/menus/menu_control.h"
#include "frontend/menus/player_info_bar.h"
#include "frontend/menus/rewarded_ads.h"
#include "frontend/menus/shop_pane.h"
#include "frontend/menus/shop_purchased_window.h"
#include "frontend/popups/popup.h"
#include "game/setup/game_setup.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"

namespace menu_test {
namespace {

// Scene path of the pack's button; the tests press it through Tap, so the pane's own handler runs
// and no purchase code is called directly.
constexpr const char* kWatch = "Menu/Panes/Shop/Anchor/FreePack/Watch";

// A video that is there or not; the test says when it was watched to its end.
class ScriptedVideo : public RewardedAds {
 public:
  bool available = true;
  // Counts the requests made while a video is available, not the rewards: two taps give 2 even
  // when a single payment follows.
  int shown = 0;
  bool CanShowRewardAd() override { return available; }
  // Asking for a video never raises the reward here. That gap between showing and rewarding lets a
  // test close a video early, report it twice or report it late.
  void TryShowRewardAd() override { shown += available ? 1 : 0; }
  // Raises the event without looking at shown or available, so a second call stands for the same
  // video reported twice.
  void Watched() { rewardReceived.Raise(); }
};

// Outlives every test case: the payment may still listen to it while the state is reset.
ScriptedVideo video;

// Runs the shop inside the real menu scene with the scripted video installed as the ad source. The
// video object is shared by the cases, so whatever a case changes in it has to be put back in
// SetUp.
class ShopTest : public MenuSceneTest {
 protected:
  // The flags are reset before the video is installed, so a case that set available to false
  // cannot affect the next one. Subscribers of rewardReceived are not cleared here.
  void SetUp() override {
    MenuSceneTest::SetUp();
    video.available = true;
    video.shown = 0;
    RewardedAds::Install(&video);
  }
  // The ad source is taken out first, so the base class tears the menu down with no video
  // installed.
  void TearDown() override {
    RewardedAds::Install(nullptr);
    MenuSceneTest::TearDown();
  }

  // The cast result is dereferenced unchecked: the menu's shop pane has to be a ShopPane, and the
  // menu has to be loaded.
  ShopPane& Shop() const { return *dynamic_cast<ShopPane*>(Menu().shopPane.Get()); }
  ShopPurchasedWindow& Window() const { return *Shop().purchasedWindow; }
  // A failed ASSERT in a helper ends the helper alone. The calling test runs on, with the failure
  // already recorded.
  void OpenShop() {
    Tap("Menu/Panes/Main/PlayBar/Shop");
    ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::Shop);
  }
  // Searches the whole world and not just the shop, so a popup opened from anywhere else would be
  // counted as well.
  static size_t Popups() { return engine::World::Get().FindObjectsOfType<Popup>().size(); }
  // Reads the raw stored text. Comparing it with PlayerData::GetSaveString() tells whether a
  // change in memory has also reached the store.
  static std::string StoredProfile() { return engine::Store::Get().GetString("Player"); }
};

TEST_F(ShopTest, WithoutAVideoThePackSaysSoAndChangesNothing) {
  OpenShop();
  // Switched off after the shop is open, so availability has to be asked at the tap and not
  // remembered from the pane's opening.
  video.available = false;
  const int vip = PlayerData::Vip();
  // Taken before the tap: the unchanged balance and the unchanged stored text are checked
  // separately, because either could change without the other.
  const std::string stored = StoredProfile();
  Tap(kWatch);
  ASSERT_EQ(Popups(), 1u);
  Popup& popup = *engine::World::Get().FindObjectsOfType<Popup>()[0];
  EXPECT_EQ(popup.labelDisplay->text, "Video");
  EXPECT_EQ(popup.bodyDisplay->text, "Unfortunately, we don't have\nan ad for you at the moment");
  EXPECT_EQ(video.shown, 0);
  EXPECT_FALSE(FreeVipPack::IsAwaitingReward());
  EXPECT_EQ(PlayerData::Vip(), vip);
  EXPECT_EQ(StoredProfile(), stored);
  // The purchase is logged even though no video could be shown, which proves that the tap reached
  // the buying code.
  EXPECT_TRUE(log.Contains("[Shop] Buying item: GoldPackFree"));
}

// Mended: a reward reported twice for one video paid twice.
TEST_F(ShopTest, TwoTapsAndTwoReportsOfOneVideoPayThreeVipOnceAndShowOneWindow) {
  OpenShop();
  const int vip = PlayerData::Vip();
  Tap(kWatch);
  Tap(kWatch);
  EXPECT_EQ(video.shown, 2);
  // Each tap asks for a video, yet the payment subscribes once. With two subscriptions a single
  // report would already pay 6 VIP.
  EXPECT_EQ(video.rewardReceived.SubscriberCount(), 1u);
  video.Watched();
  video.Watched();
  Frames(1);
  // Starting from 10 VIP, the first report gives 13 and the second leaves it at 13, because the
  // payment was no longer waiting.
  EXPECT_EQ(PlayerData::Vip(), vip + 3);
  EXPECT_EQ(StoredProfile(), PlayerData::GetSaveString()) << "the VIP are stored at once";
  ASSERT_TRUE(Window().IsActive());
  EXPECT_EQ(Window().rewardDisplay->text, "3");
  EXPECT_EQ(Window().nameDisplay->text, "Free VIP Pack");
  EXPECT_FALSE(PlayerInfoBar::instance->shopButton->ActiveSelf()) << "no shop button over the window";

  // The next video pays again, once.
  Tap("Menu/Windows/ShopPurchasedWindow/Close");
  EXPECT_FALSE(Window().IsActive());
  // Only a new tap sets the payment waiting again. From 10 VIP at the start, this report brings
  // the total to 16.
  Tap(kWatch);
  video.Watched();
  EXPECT_EQ(PlayerData::Vip(), vip + 6);
}

TEST_F(ShopTest, AVideoClosedWithoutItsRewardKeepsThePackWaitingForTheNextOne) {
  OpenShop();
  const int vip = PlayerData::Vip();
  Tap(kWatch);
  // Closed early: no reward event. The next try does not listen twice.
  Tap(kWatch);
  // The wait has no end of its own when a video brings no reward, so the state must survive the
  // second tap without gaining a listener.
  EXPECT_TRUE(FreeVipPack::IsAwaitingReward());
  EXPECT_EQ(video.rewardReceived.SubscriberCount(), 1u);
  video.Watched();
  EXPECT_EQ(PlayerData::Vip(), vip + 3);
}

TEST_F(ShopTest, TheBackKeyClosesTheWindowFirstAndThenLeavesTheShop) {
  OpenShop();
  Tap(kWatch);
  video.Watched();
  ASSERT_TRUE(Window().IsActive());
  // Each press is settled before the next, so the second one meets the shop with its window
  // already closed. The pane check in between shows that one press does not do both jobs.
  PressBack();
  Settle();
  EXPECT_FALSE(Window().IsActive());
  EXPECT_EQ(Menu().GetCurrentPaneType(), PaneType::Shop);
  PressBack();
  Settle();
  EXPECT_EQ(Menu().GetCurrentPaneType(), PaneType::Main);
}

TEST_F(ShopTest, TheBarsShopButtonIsAwayFromTheShopsShowingUntilItHasHidden) {
  PlayerInfoBar& bar = *PlayerInfoBar::instance;
  ASSERT_TRUE(bar.shopButton->ActiveSelf());
  // Called directly instead of through OpenShop, so the frames can be stepped one by one and the
  // bar checked on the very frame the shop becomes active. The loop gives up after 120 frames, and
  // the ASSERT then reports it.
  Menu().ShowShop();
  for (int frame = 0; frame < 120 && !Shop().gameObject().ActiveSelf(); ++frame) Frames(1);
  ASSERT_TRUE(Shop().gameObject().ActiveSelf());
  EXPECT_FALSE(bar.shopButton->ActiveSelf()) << "hidden as the shop starts showing";
  Settle();
  Menu().GoBack();
  Frames(2);
  EXPECT_FALSE(bar.shopButton->ActiveSelf()) << "still hidden while the shop slides out";
  Settle();
  EXPECT_EQ(Menu().GetCurrentPaneType(), PaneType::Main);
  EXPECT_TRUE(bar.shopButton->ActiveSelf());
}

// Mended: a reward arriving after the menu had gone was lost (or reached a dead pane).
TEST_F(ShopTest, ARewardAfterTheMenuIsGonePaysIntoTheProfileAndTouchesNoPane) {
  OpenShop();
  const int vip = PlayerData::Vip();
  Tap(kWatch);
  // Replaces the menu scene while the payment still waits. The waiting state therefore cannot
  // belong to the pane, which goes away with its scene.
  ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("LoaderPreview"));
  Frames(2);
  ASSERT_FALSE(MenuControl::instance);
  video.Watched();
  Frames(1);
  EXPECT_EQ(PlayerData::Vip(), vip + 3);
  EXPECT_EQ(StoredProfile(), PlayerData::GetSaveString());
  EXPECT_FALSE(FreeVipPack::IsAwaitingReward());
}

}  // namespace
}  // namespace menu_test

namespace menu_test {
namespace {

// The free pack's two decorations, on their own objects.
class ShopDecorationsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes();
  }
};

// With a sweep of 1 s and a pause of 3 s, sweeps start at 0, 4 and 8 s. The checks fall at 0.5 s
// (mid-sweep), 1.1 s (at rest on -0.4) and 4.2 s (early in the second sweep). The stop comes at
// 5.3 s, during the pause. The last look is at 8.8 s, when a third sweep would still be moving, so
// a value of -0.4 proves there was none.
TEST_F(ShopDecorationsTest, TheShineSweepsDownThenComesBackThreeSecondsLaterUntilStopped) {
  engine::GameObject* button = engine::GameObject::Create("Face");
  auto* renderer = button->AddComponent<engine::SpriteRenderer>();
  // The shine writes _Progress through the renderer's material, so the renderer and its material
  // are set up before the component is added.
  renderer->SetSharedMaterial(std::make_shared<engine::Material>("SpriteShine"));
  auto* shine = button->AddComponent<ShineAdColony>();
  shine->shineTime = 1.0f;
  shine->StartShining();
  EXPECT_TRUE(shine->started);
  Seconds(0.5f);
  EXPECT_NEAR(renderer->Material()->GetFloat("_Progress"), 0.7f, 0.05f);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(renderer->Material()->GetFloat("_Progress"), -0.4f);
  Seconds(3.1f);
  EXPECT_GT(renderer->Material()->GetFloat("_Progress"), 1.0f) << "the sweep starts again";
  Seconds(1.1f);
  shine->StopShining();
  Seconds(3.5f);
  EXPECT_FLOAT_EQ(renderer->Material()->GetFloat("_Progress"), -0.4f) << "no restart once stopped";
}

TEST_F(ShopDecorationsTest, TheRewardLabelAlwaysReadsTheVideosThreeVip) {
  engine::GameObject* label = engine::GameObject::Create("Reward");
  auto* text = label->AddComponent<engine::TextMesh>();
  auto* display = label->AddComponent<AdColonyRewardAmountDisplay>();
  EXPECT_EQ(AdColonyRewardAmountDisplay::instance.Get(), display);
  // No frame has run yet: the component fills in the label and its instance as soon as it is
  // added. The text component must therefore be on the object first.
  EXPECT_EQ(text->text, "3");
  // The amount passed in has no effect on the label, which keeps reading 3, the number of VIP that
  // the video pays.
  display->SetRewardAmount(50);
  EXPECT_EQ(text->text, "3");
}

}  // namespace
}  // namespace menu_test
