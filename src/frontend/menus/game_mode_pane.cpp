/*
 * Builds one card per game mode of a chapter, shows it as locked or playable, and handles
 * unlocking. Load creates the cards, and each card's Refresh reads its GameModeData again, so a
 * change of state shows up only after a refresh. A mode opens either by itself, when a card's
 * Refresh finds its requirements met, or by payment, through the pane's TryUnlocking and a confirm
 * popup. In both cases the card's next pass through Refresh swaps the lock for the progress
 * display and plays the unlock animation.
 */
#include "frontend/menus/game_mode_pane.h"

#include "core/extensions/creation_helper.h"
#include "data/chapter_data.h"
#include "data/game_mode_data.h"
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

GameModeDisplay* GameModeDisplay::Create() {
  return CreationHelper::Spawn<GameModeDisplay>(templateName, engine::Vector3(0.0f));
}

void GameModeDisplay::Load(GameModePane* ownerPane, GameModeData* mode, HorizontalScrollList* scrollList,
                           bool refresh) {
  pane = ownerPane;
  data = mode;
  InitButtons(scrollList);
  LoadPic();
  // The full width must be stored before the first Refresh, which shrinks the bar to the
  // completion.
  if (percentBar) initialSize = percentBar->transform().LocalScale();
  if (refresh) Refresh();
}

void GameModeDisplay::LoadPic() {
  const SpriteManager* sprites = SpriteManager::Instance();
  if (!sprites || !picRenderer || !data) return;
  switch (data->mode) {
    case GameMode::Duel:
    case GameMode::Standard:
      picRenderer->sprite = sprites->modePicDuel;
      break;
    case GameMode::Checkpoints:
    case GameMode::Expert:
      picRenderer->sprite = sprites->modePicCheckpoints;
      break;
    case GameMode::Elimination:
    case GameMode::Master:
      picRenderer->sprite = sprites->modePicElimination;
      break;
    default:
      picRenderer->sprite = sprites->modePicClassic;
      break;
  }
}

void GameModeDisplay::Refresh() {
  if (!data) return;
  if (modeNameDisplay) modeNameDisplay->text = data->modeName;
  if (!data->isUnlocked) {
    TogglePicGrayscale(true);
    card::SetActive(percentDisplay, false);
    card::SetActive(percentBar, false);
    card::SetActive(percentBarUnderlay, false);
    SetIcon(Icon::Locked);
    const ChapterData* chapter = data->Parent();
    const int previous = chapter ? chapter->GetPreviousModeCompletion(data) : 0;
    // Both requirements must hold. With levelToUnlock 5 and previousCompletionToUnlock 50, level 5
    // with 50 percent unlocks the mode, while level 9 with 49 percent does not. Without a parent
    // chapter the completion counts as 0.
    if (PlayerData::Level() >= data->levelToUnlock && previous >= data->previousCompletionToUnlock) {
      engine::Log::Info("[GameModeDisplay] Unlocking");
      data->Unlock();
      // Runs again to draw the unlocked state. This relies on Unlock having set isUnlocked;
      // otherwise the call would come back here without end.
      Refresh();
      if (pane) pane->ShowUnlockedPopup();
    } else {
      SetLock();
    }
    return;
  }
  // A new mode gets a lock although it is open, so that AnimateUnlock below has one to lift off.
  // SetLock also switches the price on, which TogglePrice(false) undoes further down.
  if (data->isNew) SetLock();
  card::SetActive(percentDisplay, true);
  if (percentDisplay) percentDisplay->text = std::to_string(data->percentComplete) + "%";
  card::SetActive(percentBar, true);
  card::SetActive(percentBarUnderlay, true);
  if (percentBar) {
    engine::Vector3 scale = percentBar->transform().LocalScale();
    // Scales from the stored full width and not from the current one, so repeated refreshes do not
    // compound: a width of 2 at 25 percent gives 0.5 each time.
    scale.x = initialSize.x * static_cast<float>(data->percentComplete) / 100.0f;
    percentBar->transform().SetLocalScale(scale);
  }
  TogglePrice(false);
  TogglePicGrayscale(false);
  SetIcon(Icon::Ready);
  AnimateUnlock();
}

// Without a lock on the card this does nothing, so an ordinary refresh of an open mode plays no
// animation.
void GameModeDisplay::AnimateUnlock() {
  if (!lockOverlay) return;
  engine::GameObject& lock = lockOverlay->gameObject();
  engine::Tween::MoveLocalY(lock, 0.44f, 0.5f).OnComplete([leaving = lockOverlay] {
    if (leaving) leaving->Remove();
  });
  // The lock moves from lockOverlay to leavingLock while it slides away. A refresh in that time
  // then neither starts the animation again nor makes SetLock create a second lock. The tween's
  // callback holds its own copy of the reference, so the Reset does not affect it.
  leavingLock = lockOverlay;
  lockOverlay.Reset();
  card::Bounce(gameObject());
  Invoke("ShineButtons", 0.25f);
}

void GameModeDisplay::SetLock() {
  if (!lockOverlay && !leavingLock) {
    engine::Transform* me = &transform();
    // A level requirement decides the kind of lock: completion is shown only when levelToUnlock is
    // 0 or less, even if the mode asks for both.
    if (data->levelToUnlock <= 0) {
      auto* lock = LockOverlay::Create<CompletionLockOverlay>(completionLockTemplateName, me, engine::Vector3(0.0f));
      if (lock) lock->SetCompletion(data->previousCompletionToUnlock);
      lockOverlay.Reset(lock);
    } else {
      auto* lock = LockOverlay::Create<LevelLockOverlay>(lockTemplateName, me, engine::Vector3(0.0f));
      if (lock) lock->SetLevel(data->levelToUnlock);
      lockOverlay.Reset(lock);
    }
  }
  TogglePrice(true);
  const SpriteManager* sprites = SpriteManager::Instance();
  const Price& cost = data->costToUnlock;
  // VIP takes precedence when a mode has both prices; the gold price is then not shown.
  if (cost.HasVipPrice()) {
    if (priceIconDisplay && sprites) priceIconDisplay->sprite = sprites->menuVipLight;
    if (priceDisplay) priceDisplay->text = std::to_string(cost.Vip());
  } else if (cost.HasGoldPrice()) {
    if (priceIconDisplay && sprites) priceIconDisplay->sprite = sprites->menuGoldLight;
    if (priceDisplay) priceDisplay->text = std::to_string(cost.Gold());
  }
}

void GameModeDisplay::SetIcon(Icon icon) {
  if (!iconDisplay) return;
  const SpriteManager* sprites = SpriteManager::Instance();
  iconDisplay->gameObject().SetActive(icon != Icon::None);
  if (!sprites) return;
  if (icon == Icon::Locked) iconDisplay->sprite = sprites->menuIconLockedLight;
  if (icon == Icon::Ready) iconDisplay->sprite = sprites->menuIconPlayLight;
}

// Price and status share the card: exactly one of the two groups is switched on.
void GameModeDisplay::TogglePrice(bool enable) {
  card::SetActive(priceGroup, enable);
  card::SetActive(statusGroup, !enable);
}

void GameModeDisplay::TogglePicGrayscale(bool grey) { card::SetGrayscale(picRenderer.Get(), grey); }

void GameModeDisplay::ShineButtons() { card::ShineAll(gameObject()); }

void GameModeDisplay::ClickedAction() {
  if (pane) pane->GameModeClicked(data);
}

void GameModePane::Init() {
  if (scrollList) scrollList->Init();
  Pane::Init();
}

void GameModePane::Load(ChapterData* chapter, bool) {
  parentChapter = chapter;
  if (parentChapter) parentChapter->Refresh();
  if (scrollList) scrollList->Clear();
  displays.clear();
  LoadNewDisplays();
}

// The cards get plain pointers to modes owned by the chapter, so the chapter must outlive them. A
// card that could not be created is skipped, and the list is fitted once, after the last card is
// in.
void GameModePane::LoadNewDisplays() {
  if (!parentChapter) return;
  for (const auto& mode : parentChapter->gameModes) {
    GameModeDisplay* display = GameModeDisplay::Create();
    if (!display) continue;
    display->Load(this, mode.get(), scrollList.Get(), true);
    if (scrollList) scrollList->AddElement(display->transform());
    displays.emplace_back(display);
  }
  if (scrollList) scrollList->FitBoundsToLength();
}

void GameModePane::Refresh() {
  if (!parentChapter || displays.empty()) return;
  // The chapter goes first, so the cards read its modes after its own refresh.
  parentChapter->Refresh();
  for (const auto& display : displays) {
    if (display) display->Refresh();
  }
}

void GameModePane::WillShow() {
  Pane::WillShow();
  Refresh();
}

// The list slides in from x = -4 to 0. ShowFinished is called by name after the same 0.5 s, with
// or without an anchor, so the two durations must be changed together.
void GameModePane::Show() {
  WillShow();
  if (scrollListAnchor) {
    engine::Transform& anchor = scrollListAnchor->transform();
    engine::Vector3 p = anchor.LocalPosition();
    p.x = -4.0f;
    anchor.SetLocalPosition(p);
    engine::Tween::MoveLocalX(*scrollListAnchor, 0.0f, 0.5f);
  }
  Invoke("ShowFinished", 0.5f);
}

void GameModePane::Hide() {
  WillHide();
  if (scrollListAnchor) engine::Tween::MoveLocalX(*scrollListAnchor, 4.0f, 0.25f).SetEase(engine::Ease::InCubic);
  Invoke("HideFinished", 0.25f);
}

void GameModePane::HideFinished() {
  Pane::HideFinished();
  // Ends a slide that is still running, so it cannot move the anchor after the pane is hidden.
  StopAnchorTweens();
}

void GameModePane::StopAnchorTweens() {
  if (scrollListAnchor) engine::Tween::Cancel(*scrollListAnchor);
}

void GameModePane::GameModeClicked(GameModeData* mode) {
  if (!mode) return;
  if (mode->isUnlocked) {
    if (MenuControl::instance) MenuControl::instance->GameModePicked(mode);
  } else {
    TryUnlocking(mode);
  }
}

void GameModePane::ShowChapters() {
  if (MenuControl::instance) MenuControl::instance->ShowPane(PaneType::ChooseChapter, true);
}

// There are three outcomes: a mode without a price opens at once, one the player cannot afford
// leads to the insufficient funds popup, and otherwise the player is asked to confirm. Nothing is
// spent here.
void GameModePane::TryUnlocking(GameModeData* mode) {
  if (mode->costToUnlock.HasNoPrices()) {
    Unlock(mode);
    engine::Log::Info("[GameModePane] Is locked but has no price: " + mode->modeName);
    return;
  }
  gameModePendingUnlock = mode;
  if (!PlayerData::CanSpendResources(mode->costToUnlock)) {
    PopupManager::CreateInsufficientFundsPopup(mode->costToUnlock);
    return;
  }
  // The popup may outlast the pane, so its callback checks a Ref instead of using a bare this.
  engine::Ref<GameModePane> self(this);
  PopupManager::CreateSpendConfirmPopup(
      mode->costToUnlock, [self] { if (self) self->UnlockPendingGameMode(); }, nullptr, "Unlock",
      "Are you sure you want to unlock?", "UNLOCK");
}

void GameModePane::UnlockPendingGameMode() {
  // The funds are checked again at the moment of paying, as they may have changed while the popup
  // was open. The mode is unlocked only if the spending succeeds.
  if (gameModePendingUnlock && PlayerData::TrySpendingResources(gameModePendingUnlock->costToUnlock)) {
    Unlock(gameModePendingUnlock);
  }
}

void GameModePane::Unlock(GameModeData* mode) {
  mode->Unlock();
  // The card still holds its lock from the locked state, so this refresh also plays the unlock
  // animation.
  Refresh();
}

void GameModeDisplay::DeclareType() {
  // ShineButtons has to stay registered under this exact string, because AnimateUnlock calls it by
  // name.
  engine::Reflect<GameModeDisplay>("GameModeDisplay")
      .Base<ScrollListItem>()
      .Field("picRenderer", &GameModeDisplay::picRenderer)
      .Field("modeNameDisplay", &GameModeDisplay::modeNameDisplay)
      .Field("iconDisplay", &GameModeDisplay::iconDisplay)
      .Field("statusGroup", &GameModeDisplay::statusGroup)
      .Field("percentDisplay", &GameModeDisplay::percentDisplay)
      .Field("percentBar", &GameModeDisplay::percentBar)
      .Field("percentBarUnderlay", &GameModeDisplay::percentBarUnderlay)
      .Field("priceGroup", &GameModeDisplay::priceGroup)
      .Field("priceDisplay", &GameModeDisplay::priceDisplay)
      .Field("priceIconDisplay", &GameModeDisplay::priceIconDisplay)
      .Method("ClickedAction", &GameModeDisplay::ClickedAction)
      .Method("ShineButtons", &GameModeDisplay::ShineButtons);
}

void GameModePane::DeclareType() {
  engine::Reflect<GameModePane>("GameModePane")
      .Base<Pane>()
      .Field("scrollListAnchor", &GameModePane::scrollListAnchor)
      .Field("scrollList", &GameModePane::scrollList)
      .Method("ShowChapters", &GameModePane::ShowChapters);
}
