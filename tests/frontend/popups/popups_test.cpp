/*
 * Checks the popups, the level-up window and the lock overlays through what a player reads on them
 * and through the back key. Popups come from PopupManager, windows are built by hand, and overlays
 * are made from prefabs under a card. Popups and windows share the back stack of
 * EscapeButtonHandler: an open one is on it, and closing or destroying it must take it off.
 * Destruction takes effect at the end of a frame, so several checks run a frame before they count
 * what is left.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/backkey/escape_button_handler.h"
#include "data/player_data.h"
#include "data/sprite_manager.h"
#include "frontend/menu_test_support.h"
#include "frontend/popups/lock_overlay.h"
#include "frontend/popups/popup_manager.h"
#include "frontend/popups/window.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/resources/object_template.h"

namespace menu_test {
namespace {

class PopupsTest : public FrontendTest {
 protected:
  static std::string Text(const engine::Ref<engine::TextMesh>& mesh) { return mesh ? mesh->text : "<none>"; }
  static int Count() { return static_cast<int>(engine::World::Get().FindObjectsOfType<Popup>().size()); }
};

// Price takes gold first and VIP second. Price(100, 5) fills both lines, while Price(0, 5) moves
// the VIP amount up to the first line and switches the second off, so no gap is left where the
// gold would be.
TEST_F(PopupsTest, ASpendPopupShowsGoldFirstAndOnlyTheLinesThePriceHas) {
  SpendPopup* both = PopupManager::CreateSpendConfirmPopup(Price(100, 5), nullptr, nullptr, "UNLOCK", "Unlock it?", "BUY");
  ASSERT_NE(both, nullptr);
  const SpriteManager& sprites = *SpriteManager::Instance();
  EXPECT_EQ(Text(both->firstPriceDisplay), "100");
  EXPECT_EQ(Text(both->secondPriceDisplay), "5");
  EXPECT_EQ(both->firstPriceIcon->sprite, sprites.menuGoldDark);
  EXPECT_EQ(both->secondPriceIcon->sprite, sprites.menuVipDark);
  EXPECT_TRUE(both->secondPriceDisplay->gameObject().ActiveSelf());
  EXPECT_EQ(Text(both->tapActionDisplay), "BUY");
  EXPECT_EQ(Text(both->labelDisplay), "UNLOCK");

  SpendPopup* vip = PopupManager::CreateSpendConfirmPopup(Price(0, 5), nullptr, nullptr, "", "", "SKIP");
  EXPECT_EQ(Text(vip->firstPriceDisplay), "5");
  EXPECT_EQ(vip->firstPriceIcon->sprite, sprites.menuVipDark);
  // The amount and its icon are separate objects, and both must be switched off; otherwise a lone
  // icon would stay on the popup.
  EXPECT_FALSE(vip->secondPriceDisplay->gameObject().ActiveSelf());
  EXPECT_FALSE(vip->secondPriceIcon->gameObject().ActiveSelf());
}

// Gold decides as soon as the price has any: Price(1, 5) asks for both currencies and shows the
// gold group. The VIP group appears only for a price without gold. Exactly one group is active in
// each case.
TEST_F(PopupsTest, TheInsufficientFundsPopupNamesTheCurrencyThePriceAsks) {
  struct Case {
    Price price;
    bool gold;
  };
  for (const Case& c : {Case{Price(0, 5), false}, Case{Price(1, 5), true}, Case{Price(300, 0), true}}) {
    InsufficientFundsPopup* popup = PopupManager::CreateInsufficientFundsPopup(c.price);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->goldGroup->ActiveSelf(), c.gold) << c.price.ToString();
    EXPECT_EQ(popup->vipGroup->ActiveSelf(), !c.gold) << c.price.ToString();
    popup->ConfirmAction();
  }
  // Each popup was confirmed in its round of the loop, but the objects are gone only after a
  // frame.
  Frames(1);
  EXPECT_EQ(Count(), 0) << "its button only closes it";
}

TEST_F(PopupsTest, TheRatingPopupAnswersAndTheBackKeyMeansLater) {
  // One counter for each answer, so a callback wired to the wrong button shows up as the wrong
  // number and not just as a missing call.
  int later = 0, low = 0, high = 0;
  auto make = [&] {
    return PopupManager::CreateRaterPopup([&] { ++later; }, [&] { ++low; }, [&] { ++high; });
  };
  ASSERT_NE(make(), nullptr);
  // No button is pressed here: the back key has to run the first of the three callbacks, the one
  // for later.
  PressBack();
  EXPECT_EQ(later, 1);
  make()->HighAction();
  EXPECT_EQ(high, 1);
  make()->LowAction();
  Frames(1);
  EXPECT_EQ(low, 1);
  auto left = engine::World::Get().FindObjectsOfType<Popup>();
  // The low answer closes its own popup and opens another, so one popup remaining is correct here.
  // The text check tells the two apart.
  ASSERT_EQ(left.size(), 1u) << "a thank-you replaces the low answer";
  EXPECT_EQ(Text(left[0]->bodyDisplay), "Thanks!");
  // Three popups were answered once each, so a sum of 3 shows that no answer also ran another's
  // callback, for example later being called again on closing.
  EXPECT_EQ(later + low + high, 3);
}

TEST_F(PopupsTest, TheBackKeyClosesTheNewestPopupFirstAndAClosedPopupHearsNothingMore) {
  std::string order;
  // The third argument is the action run on closing. Both popups append to one string, which
  // records the order as well as the number of calls.
  Popup* first = PopupManager::CreatePopup(PopupType::Confirm, nullptr, [&] { order += "1"; }, "A", "first");
  Popup* second = PopupManager::CreatePopup(PopupType::Confirm, nullptr, [&] { order += "2"; }, "B", "second");
  ASSERT_TRUE(first && second);
  PressBack();
  EXPECT_EQ(order, "2");
  EXPECT_EQ(Count(), 1) << "the closed popup is gone";
  // Confirming closes the first popup without running its close action, so order stays "2". It
  // also leaves the back stack at once, before its object is destroyed.
  first->ConfirmAction();
  // Closed, though its object lives until the end of the frame: no more actions.
  first->CloseAction();
  EXPECT_EQ(order, "2") << "a closed popup runs no action";
  EXPECT_FALSE(EscapeButtonHandler::Contains(first));
  // The stack is empty by now, so this press must find nothing to close. A stale entry would add
  // "1" to the order.
  PressBack();
  EXPECT_EQ(order, "2");
}

// Only bodyDisplay is wired. SetStrings must skip the absent label and still write the body.
TEST_F(PopupsTest, APopupWithoutALabelShowsOnlyTheBody) {
  engine::GameObject* object = engine::GameObject::Create("Bare");
  auto* body = object->AddComponent<engine::TextMesh>();
  auto* popup = object->AddComponent<Popup>();
  popup->bodyDisplay.Reset(body);
  popup->SetStrings("IGNORED", "Just the body");
  EXPECT_EQ(body->text, "Just the body");
  engine::Destroy(object);
  Frames(1);
  // Pressed after the object is gone: an entry left on the stack would be called through a dead
  // pointer here.
  PressBack();
  EXPECT_EQ(EscapeButtonHandler::Count(), 0u) << "a destroyed popup leaves the back stack";
}

// Builds its windows from bare objects, so the cases do not depend on a menu scene. Hidden()
// stands in for the menu and counts how often a window reports that it has closed.
class WindowsTest : public FrontendTest {
 protected:
  // The text and the listener are wired before Init. After Init the window is closed, and it opens
  // by itself when the player gains a level.
  LevelUpWindow& MakeLevelUp() {
    engine::GameObject* object = engine::GameObject::Create("LevelUp");
    auto* text = engine::GameObject::Create("Level");
    text->transform().SetParent(&object->transform(), false);
    auto* window = object->AddComponent<LevelUpWindow>();
    window->levelDisplay.Reset(text->AddComponent<engine::TextMesh>());
    window->hidden.Add(this, &WindowsTest::Hidden);
    window->Init();
    return *window;
  }
  void Hidden() { ++hiddenCount; }
  int hiddenCount = 0;
};

TEST_F(WindowsTest, TwoLevelUpsWhileOpenShowTheNewestInOneWindow) {
  LevelUpWindow& window = MakeLevelUp();
  EXPECT_FALSE(window.IsActive());
  PlayerData::AddExp(PlayerData::NextLevelXP());
  EXPECT_TRUE(window.IsActive());
  // Levels are stored from 0 and shown from 1: with Level() at 3 the window reads 4.
  EXPECT_EQ(window.levelDisplay->text, std::to_string(PlayerData::Level() + 1));
  // The amount is asked for again, because the first gain has already changed the level. The open
  // window must take the new number without opening, or registering, a second time.
  PlayerData::AddExp(PlayerData::NextLevelXP());
  EXPECT_EQ(window.levelDisplay->text, std::to_string(PlayerData::Level() + 1));
  EXPECT_EQ(EscapeButtonHandler::Count(), 1u) << "one window, registered once";
  PressBack();
  EXPECT_FALSE(window.IsActive());
  EXPECT_EQ(hiddenCount, 1) << "closing tells the menu to refresh its mode list";
  EXPECT_EQ(EscapeButtonHandler::Count(), 0u);
}

TEST_F(WindowsTest, ADestroyedWindowLeavesTheBackStack) {
  LevelUpWindow& window = MakeLevelUp();
  window.Show();
  engine::Destroy(&window.gameObject());
  Frames(1);
  EXPECT_EQ(EscapeButtonHandler::Count(), 0u);
  // The window subscribed to level-ups in Init, so its destruction must end that subscription too;
  // otherwise this gain would call into a dead object.
  PlayerData::AddExp(PlayerData::NextLevelXP());  // no listener left to call
}

TEST_F(WindowsTest, LockOverlaysSayWhyACardIsLocked) {
  engine::GameObject* card = engine::GameObject::Create("Card");
  auto* level = LockOverlay::Create<LevelLockOverlay>("Prefabs/ModeLock", &card->transform(), engine::Vector3(0, 0.2f, 0));
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->transform().Parent(), &card->transform());
  // The overlay takes the level counted from 0 and shows it counted from 1, so 4 reads as 5.
  level->SetLevel(4);
  EXPECT_EQ(level->levelDisplay->text, "5");

  auto* completion = LockOverlay::Create<CompletionLockOverlay>("Prefabs/ModeCompletionLock", &card->transform(), {});
  completion->SetCompletion(60);
  EXPECT_EQ(completion->display->text, "GET 60%");

  auto* trophy = LockOverlay::Create<TrophyLockOverlay>("Prefabs/MapTrophyLock", &card->transform(), {});
  trophy->SetTrophy(GoalTrophy::Silver);
  EXPECT_EQ(trophy->trophyDisplay->sprite, SpriteManager::Instance()->menuTrophyIconSilver);

  auto* time = LockOverlay::Create<TimeLockOverlay>("Prefabs/MapTimeLock", &card->transform(), {});
  time->Countdown(90);
  // The countdown shows one second more than it is given: 90 s starts at 91, which is 1:31, and
  // reads 1:30 a second later. Countdown(0) therefore starts at 1, written without minutes, and
  // then holds at 0 instead of going negative.
  EXPECT_EQ(time->display->text, "1:31");
  Seconds(1.01f);
  EXPECT_EQ(time->display->text, "1:30");
  time->Countdown(0);
  EXPECT_EQ(time->display->text, "1");
  Seconds(1.01f);
  EXPECT_EQ(time->display->text, "0");
  Seconds(3.0f);
  EXPECT_EQ(time->display->text, "0") << "it stays at 0";

  // A prefab that does not exist gives a null overlay and no crash, so callers have to check the
  // result.
  EXPECT_EQ(LockOverlay::Create<TimeLockOverlay>("Prefabs/NoSuchLock", &card->transform(), {}), nullptr);
  level->Remove();
  Frames(1);
  // The overlay's object carries the last part of its prefab path as its name, which is how the
  // card finds it. Removal is complete after a frame.
  EXPECT_EQ(card->transform().Find("ModeLock"), nullptr);
}

}  // namespace
}  // namespace menu_test
