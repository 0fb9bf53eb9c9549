/*
 * Shows the maps of a game mode as cards and carries out unlocking, cool-down skipping and
 * picking. MapPane::Load builds the cards, and MapDisplay::Refresh derives a card's look from its
 * map data: locked, cooling down or ready. A tap goes from the card to MapPane::MapClicked, which
 * tests the same states in the same order. Paid actions remember the map as pending, ask for
 * confirmation, spend, change the data and then refresh the cards. A cooling card also refreshes
 * itself by timer.
 */
#include "frontend/menus/map_pane.h"

#include "core/extensions/creation_helper.h"
#include "data/game_mode_data.h"
#include "data/map_data.h"
#include "data/player_data.h"
#include "data/sprite_manager.h"
#include "frontend/menus/card_helpers.h"
#include "frontend/menus/menu_control.h"
#include "frontend/popups/lock_overlay.h"
#include "frontend/popups/popup_manager.h"
#include "platform/animation/tween.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

MapDisplay* MapDisplay::Create() { return CreationHelper::Spawn<MapDisplay>(templatePath, engine::Vector3(0.0f)); }

void MapDisplay::Load(MapPane* ownerPane, MapData* mapData, HorizontalScrollList* scrollList) {
  pane = ownerPane;
  data = mapData;
  InitButtons(scrollList);
  if (nameDisplay) nameDisplay->text = data->displayName;
  if (const SpriteManager* sprites = SpriteManager::Instance(); sprites && picRenderer) {
    picRenderer->sprite = sprites->GetSpriteByID(data->picID);
  }
  // Automatic unlocking is held back while the card is built. A map that qualifies first appears
  // with its lock, and a later pane refresh opens it, so the lock's departure can be animated.
  Refresh(false);
}

void MapDisplay::Refresh(bool autoUnlockAllowed) {
  if (!data) return;
  data->Refresh();
  RefreshTrophy();
  if (!data->isUnlocked) {
    card::SetGrayscale(picRenderer.Get(), true);
    SetStatusIcon(StatusIcon::Buyable);
    // The second pass treats the map as unlocked and, with no cool-down running, reaches the
    // animated lock removal below. Returning here keeps this pass from putting a new trophy lock
    // over that result.
    if (autoUnlockAllowed && data->CanAutoUnlock()) {
      data->Unlock();
      Refresh(true);
      return;
    }
    ShowTrophyLock();
    if (!data->costToUnlock.HasNoPrices()) {
      ShowPrice("Unlock", data->costToUnlock, MenuButtonColor::Yellow);
    } else {
      // A locked map without a price shows neither a price nor the ready sign, yet a tap still
      // unlocks it through TryUnlocking.
      HidePriceAndReady();
    }
    return;
  }
  if (data->HasCooldown()) {
    card::SetGrayscale(picRenderer.Get(), true);
    SetStatusIcon(StatusIcon::Cooldown);
    ShowTimeLock();
    ShowPrice("Skip", data->costToSkipDelay, MenuButtonColor::Yellow);
    return;
  }
  card::SetGrayscale(picRenderer.Get(), false);
  SetStatusIcon(StatusIcon::Ready);
  // Only a card that still carries a lock animates; for one already open this returns early, so
  // repeated refreshes do not replay the effect.
  RemoveLocks(true);
  if (!data->costToPlay.HasNoPrices()) {
    ShowPrice("Play For", data->costToPlay, MenuButtonColor::Green);
  } else {
    ShowReady();
  }
}

void MapDisplay::RefreshTrophy() {
  const SpriteManager* sprites = SpriteManager::Instance();
  if (sprites && trophyIconDisplay) trophyIconDisplay->sprite = sprites->GetTrophyIcon(data->goal.GetTrophy());
}

void MapDisplay::SetStatusIcon(StatusIcon icon) {
  const SpriteManager* sprites = SpriteManager::Instance();
  if (!sprites || !statusIconDisplay) return;
  switch (icon) {
    case StatusIcon::Ready: statusIconDisplay->sprite = sprites->menuIconPlayLight; break;
    case StatusIcon::Locked: statusIconDisplay->sprite = sprites->menuIconLockedLight; break;
    case StatusIcon::Cooldown: statusIconDisplay->sprite = sprites->menuLightClock; break;
    case StatusIcon::Buyable: statusIconDisplay->sprite = sprites->menuLightBuy; break;
  }
}

void MapDisplay::ShowPrice(const std::string& label, const Price& cost, MenuButtonColor color) {
  card::SetActive(readyToRace, false);
  card::SetActive(priceObjects, true);
  if (priceTypeDisplay) priceTypeDisplay->text = label;
  const SpriteManager* sprites = SpriteManager::Instance();
  // One currency is shown, and gold comes first: a cost of 500 gold and 3 vip would read 500 with
  // the gold icon.
  const bool gold = cost.HasGoldPrice();
  if (priceDisplay) priceDisplay->text = std::to_string(gold ? cost.Gold() : cost.Vip());
  if (!sprites) return;
  if (priceIconRenderer) priceIconRenderer->sprite = gold ? sprites->menuGoldLight : sprites->menuVipLight;
  if (priceButtonUnderlay) priceButtonUnderlay->sprite = sprites->GetLongButton(color);
}

void MapDisplay::ShowReady() {
  card::SetActive(readyToRace, true);
  card::SetActive(priceObjects, false);
}

void MapDisplay::HidePriceAndReady() {
  card::SetActive(readyToRace, false);
  card::SetActive(priceObjects, false);
}

void MapDisplay::ShowTrophyLock() {
  RemoveLocks(false);
  auto* lock = LockOverlay::Create<TrophyLockOverlay>(trophyLockTemplatePath, &transform(), engine::Vector3(0.0f));
  if (lock) {
    const int trophy = data->prevTrophysToUnlock;
    // Only 0 to 3 are cast to a trophy. A stored 2 passes through, while -1 or 4 becomes None
    // rather than an enum value out of that range.
    lock->SetTrophy(trophy >= 0 && trophy <= 3 ? static_cast<GoalTrophy>(trophy) : GoalTrophy::None);
  }
  lockOverlay.Reset(lock);
}

void MapDisplay::ShowLevelLock() {
  RemoveLocks(false);
  auto* lock = LockOverlay::Create<LevelLockOverlay>(levelLockTemplatePath, &transform(), engine::Vector3(0.0f));
  if (lock) lock->SetLevel(data->levelToUnlock);
  lockOverlay.Reset(lock);
}

void MapDisplay::ShowTimeLock() {
  // Clears the old lock and also cancels the old timer, so it has to run before the Invoke at the
  // end.
  RemoveLocks(false);
  auto* lock = LockOverlay::Create<TimeLockOverlay>(timeLockTemplatePath, &transform(), engine::Vector3(0.0f));
  if (lock) {
    lock->Countdown(data->CooldownSeconds());
    if (lock->label) lock->label->text = "Race in";
  }
  lockOverlay.Reset(lock);
  // Waits one second past the countdown, so the refresh should find the cool-down over: with 90
  // seconds left it runs after 91.
  Invoke("Refresh", static_cast<float>(data->CooldownSeconds()) + 1.0f);
}

void MapDisplay::RemoveLocks(bool animated) {
  // Comes before the early return so that a pending timed refresh is dropped even when the card
  // has no lock.
  CancelInvoke("Refresh");
  if (!lockOverlay) return;
  if (!animated) {
    lockOverlay->Remove();
    lockOverlay.Reset();
    return;
  }
  // The callback holds its own reference because lockOverlay is cleared right below, and checks it
  // in case the lock is gone before the half second ends.
  engine::Tween::MoveLocalY(lockOverlay->gameObject(), 0.44f, 0.5f).OnComplete([leaving = lockOverlay] {
    if (leaving) leaving->Remove();
  });
  // Emptying lockOverlay at once makes a refresh during the animation see an unlocked card and
  // leave the departing lock alone. leavingLock keeps hold of it for IsUnlockAnimating.
  leavingLock = lockOverlay;
  lockOverlay.Reset();
  card::Bounce(gameObject());
  if (flashOverlay) {
    flashOverlay->SetActive(true);
    // The flash rises from 0.2 to 0.3 seconds and fades from 0.31 to 0.41, so the two alpha tweens
    // do not overlap. The finish call then switches the overlay off.
    engine::Tween::Alpha(*flashOverlay, 0.5f, 0.1f).SetDelay(0.2f);
    engine::Tween::Alpha(*flashOverlay, 0.0f, 0.1f).SetDelay(0.31f).OnComplete(*this, "AnimatedRemoveLocksFinished");
  }
  Invoke("ShineButtons", 0.25f);
}

void MapDisplay::ShineButtons() { card::ShineAll(gameObject()); }

void MapDisplay::AnimatedRemoveLocksFinished() { card::SetActive(flashOverlay, false); }

void MapDisplay::ClickedAction() {
  if (pane) pane->MapClicked(data);
}

void MapPane::Init() {
  if (scrollList) scrollList->Init();
  isInitialized = true;
}

// Replaces the old cards entirely. The list is emptied before the references are dropped, and
// focusing comes last because the element must already be in the list.
void MapPane::Load(GameModeData* mode, int element) {
  parentMode = mode;
  focusedPosition = element;
  if (scrollList) scrollList->Clear();
  mapDisplays.clear();
  CreateDisplays();
  if (scrollList) scrollList->FocusElement(element);
}

void MapPane::CreateDisplays() {
  if (!parentMode) return;
  for (const auto& map : parentMode->maps) {
    MapDisplay* display = MapDisplay::Create();
    if (!display) continue;
    // Cards keep plain pointers to maps owned by the mode, so the mode's maps must outlive the
    // cards.
    display->Load(this, map.get(), scrollList.Get());
    if (scrollList) scrollList->AddElement(display->transform());
    mapDisplays.emplace_back(display);
  }
  // The bounds depend on the added cards, so they are fitted after the loop.
  if (scrollList) scrollList->FitBoundsToLength();
}

void MapPane::Refresh() {
  for (const auto& display : mapDisplays) {
    if (display) display->Refresh(true);
  }
}

void MapPane::WillShow() {
  Pane::WillShow();
  Refresh();
}

void MapPane::Show() {
  WillShow();
  if (scrollListAnchor) {
    engine::Transform& anchor = scrollListAnchor->transform();
    engine::Vector3 p = anchor.LocalPosition();
    // The list enters from the left at -12 and settles at 0; Hide sends it on to +12, so it leaves
    // on the right. Resetting x here is what brings it back to the left side.
    p.x = -12.0f;
    anchor.SetLocalPosition(p);
    engine::Tween::MoveLocalX(*scrollListAnchor, 0.0f, 0.5f);
  }
  Invoke("ShowFinished", 0.5f);
  Refresh();
}

void MapPane::Hide() {
  WillHide();
  if (scrollListAnchor) engine::Tween::MoveLocalX(*scrollListAnchor, 12.0f, 0.5f).SetEase(engine::Ease::InQuint);
  Invoke("HideFinished", 0.5f);
}

void MapPane::HideFinished() {
  Pane::HideFinished();
  if (scrollListAnchor) engine::Tween::Cancel(*scrollListAnchor);
}

// An unlocked map is picked only when it has no cool-down. The lock is tested first, as in
// MapDisplay::Refresh, so the tap matches the price the card shows.
void MapPane::MapClicked(MapData* map) {
  if (!map) return;
  if (!map->isUnlocked) {
    TryUnlocking(map);
  } else if (map->HasCooldown()) {
    TrySkippingDelay(map);
  } else if (MenuControl::instance) {
    MenuControl::instance->MapPicked(map);
  }
}

void MapPane::RewardsAction() {
  if (MenuControl::instance) MenuControl::instance->ShowRewardsForCurrentGameMode();
}

void MapPane::TryUnlocking(MapData* map) {
  const Price& cost = map->costToUnlock;
  // Without a price there is nothing to confirm, so the map unlocks directly and no pending map is
  // set.
  if (cost.HasNoPrices()) {
    Unlock(map);
    engine::Log::Info("[MapPane] Is locked but has no price: " + map->id);
    return;
  }
  mapPendingUnlock = map;
  if (!PlayerData::CanSpendResources(cost)) {
    engine::Log::Info("[MapPane] Not enough resources to unlock: " + map->id + " - " + cost.ToString());
    PopupManager::CreateInsufficientFundsPopup(cost);
    return;
  }
  // The popup may be answered after the pane is gone, so the callback keeps a checked reference
  // instead of a bare this.
  engine::Ref<MapPane> self(this);
  PopupManager::CreateSpendConfirmPopup(
      cost, [self] { if (self) self->UnlockPendingMap(); }, nullptr, "Unlock", "Are you sure you want to unlock?",
      "UNLOCK");
}

void MapPane::UnlockPendingMap() {
  // Spending is tried again at confirmation, since the balance may have changed while the popup
  // was open. The map unlocks only if the payment succeeds.
  if (mapPendingUnlock && PlayerData::TrySpendingResources(mapPendingUnlock->costToUnlock)) Unlock(mapPendingUnlock);
}

void MapPane::Unlock(MapData* map) {
  map->Unlock();
  Refresh();
}

// Follows the same path as TryUnlocking but with its own price and its own pending map, so an
// unlock and a skip never overwrite each other's target.
void MapPane::TrySkippingDelay(MapData* map) {
  const Price& cost = map->costToSkipDelay;
  if (cost.HasNoPrices()) {
    SkipDelay(map);
    engine::Log::Info("[MapPane] Is delayed but has no price: " + map->id);
    return;
  }
  mapPendingSkip = map;
  if (!PlayerData::CanSpendResources(cost)) {
    engine::Log::Info("[MapPane] Not enough resources to skip: " + map->id + " - " + cost.ToString());
    PopupManager::CreateInsufficientFundsPopup(cost);
    return;
  }
  engine::Ref<MapPane> self(this);
  PopupManager::CreateSpendConfirmPopup(
      cost, [self] { if (self) self->SkipDelayOnPendingMap(); }, nullptr, "Skip", "Are you sure you want to skip?",
      "SKIP");
}

void MapPane::SkipDelayOnPendingMap() {
  if (mapPendingSkip && PlayerData::TrySpendingResources(mapPendingSkip->costToSkipDelay)) SkipDelay(mapPendingSkip);
}

void MapPane::SkipDelay(MapData* map) {
  map->ClearCooldown();
  // Saved after clearing, so that the stored state has no cool-down either; the refresh then
  // replaces the time lock on the card.
  map->Save();
  Refresh();
}

// The cast picks the Refresh overload without parameters, as the bare name would be ambiguous.
// That is the form the cool-down timer names, and it allows automatic unlocks.
void MapDisplay::DeclareType() {
  engine::Reflect<MapDisplay>("MapDisplay")
      .Base<ScrollListItem>()
      .Field("nameDisplay", &MapDisplay::nameDisplay)
      .Field("trophyIconDisplay", &MapDisplay::trophyIconDisplay)
      .Field("statusIconDisplay", &MapDisplay::statusIconDisplay)
      .Field("picRenderer", &MapDisplay::picRenderer)
      .Field("priceObjects", &MapDisplay::priceObjects)
      .Field("priceTypeDisplay", &MapDisplay::priceTypeDisplay)
      .Field("priceDisplay", &MapDisplay::priceDisplay)
      .Field("priceIconRenderer", &MapDisplay::priceIconRenderer)
      .Field("priceButtonUnderlay", &MapDisplay::priceButtonUnderlay)
      .Field("readyToRace", &MapDisplay::readyToRace)
      .Field("flashOverlay", &MapDisplay::flashOverlay)
      .Method("ClickedAction", &MapDisplay::ClickedAction)
      .Method("Refresh", static_cast<void (MapDisplay::*)()>(&MapDisplay::Refresh))
      .Method("ShineButtons", &MapDisplay::ShineButtons)
      .Method("AnimatedRemoveLocksFinished", &MapDisplay::AnimatedRemoveLocksFinished);
}

void MapPane::DeclareType() {
  engine::Reflect<MapPane>("MapPane")
      .Base<Pane>()
      .Field("scrollListAnchor", &MapPane::scrollListAnchor)
      .Field("scrollList", &MapPane::scrollList)
      .Method("RewardsAction", &MapPane::RewardsAction);
}
