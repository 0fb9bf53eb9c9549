/*
 * Builds a scrollable card for each car in the catalogue and keeps the cards in step with running
 * repairs and upgrades. GaragePane::Init spawns and loads the cards, and the pane refreshes them
 * again each time it is about to show. A card's Refresh decides between open, locked by a
 * countdown and not owned, and sets canBeChosen, which later gates the tap. While a delay runs,
 * the card schedules CountdownFinished, which leads back into Refresh, so it reopens without the
 * pane's help.
 */
#include "frontend/menus/garage_pane.h"

#include "core/extensions/creation_helper.h"
#include "data/car_data.h"
#include "data/car_data_manager.h"
#include "data/data_manager.h"
#include "data/sprite_manager.h"
#include "frontend/menus/card_helpers.h"
#include "frontend/menus/menu_control.h"
#include "frontend/popups/lock_overlay.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

GarageCarDisplay* GarageCarDisplay::Create() {
  return CreationHelper::Spawn<GarageCarDisplay>(templatePath, engine::Vector3(0.0f));
}

// The car is stored first because LoadPic and Refresh both read it. The lock is created hidden and
// only once, so loading the same card again reuses it instead of stacking a second one.
void GarageCarDisplay::Load(CarData* carData, HorizontalScrollList* scrollList) {
  data = carData;
  InitButtons(scrollList);
  if (!lockOverlay) {
    lockOverlay.Reset(LockOverlay::Create<TimeLockOverlay>(lockTemplatePath, &transform(), engine::Vector3(0.0f)));
    if (lockOverlay) lockOverlay->Hide();
  }
  LoadPic();
  Refresh();
}

void GarageCarDisplay::LoadPic() {
  const SpriteManager* sprites = SpriteManager::Instance();
  if (sprites && picRenderer && data) picRenderer->sprite = sprites->GetCarSprite(data->model);
}

void GarageCarDisplay::Refresh() {
  if (!data) return;
  // Refresh also runs from showing the pane and from a repair, so a timer set by an earlier pass
  // is dropped before a new one may be set.
  CancelInvoke("CountdownFinished");
  data->Refresh(true);
  if (carNameDisplay) carNameDisplay->text = data->displayName;
  if (hitPointDisplay) {
    hitPointDisplay->text =
        std::to_string(data->RemainingPlayerHitpoints()) + "/" + std::to_string(data->hitPoints.CurrentValue());
  }
  const SpriteManager* sprites = SpriteManager::Instance();
  if (data->IsOwned()) {
    if (repairRenderer && sprites) {
      repairRenderer->sprite = data->CanRepair() ? sprites->menuSquareButtonGreen : sprites->menuSquareButtonGray;
    }
    // Repair wins when both delays run. With 30 seconds of repair and 90 of upgrade, the card
    // counts 30 as "Repairing", then the timed refresh finds the upgrade and shows what is left as
    // "Upgrading".
    if (data->HasRepairDelay()) {
      ShowLock("Repairing", data->RepairDelay());
    } else if (data->HasUpgradeDelay()) {
      ShowLock("Upgrading", data->LongestUpgradeDelay());
    } else {
      canBeChosen = true;
      if (lockOverlay) lockOverlay->Hide();
      SetStatus(CarReadyStatus::Ready);
    }
  } else {
    // A car that is not owned can still be chosen, so its details open on a tap; only the status
    // icon marks it as locked.
    canBeChosen = true;
    if (lockOverlay) lockOverlay->Hide();
    SetStatus(CarReadyStatus::Locked);
    if (repairRenderer && sprites) repairRenderer->sprite = sprites->menuSquareButtonGray;
  }
  // Must follow the branches above, since they settle canBeChosen. An unowned car therefore keeps
  // its colours, while one under repair turns grey.
  card::SetGrayscale(picRenderer.Get(), !canBeChosen);
}

void GarageCarDisplay::ShowLock(const char* label, int seconds) {
  canBeChosen = false;
  if (lockOverlay) {
    lockOverlay->gameObject().SetActive(true);
    lockOverlay->Countdown(seconds);
    if (lockOverlay->label) lockOverlay->label->text = label;
  }
  // Set even when no overlay exists, so the card still reopens on time.
  Invoke("CountdownFinished", static_cast<float>(seconds));
  SetStatus(CarReadyStatus::NotReady);
}

void GarageCarDisplay::SetStatus(CarReadyStatus value) {
  // Recorded before the early return, so Status() stays right without sprites or a renderer.
  status = value;
  const SpriteManager* sprites = SpriteManager::Instance();
  if (!sprites || !statusRenderer) return;
  switch (value) {
    case CarReadyStatus::Ready: statusRenderer->sprite = sprites->menuLightGreen; break;
    case CarReadyStatus::NotReady: statusRenderer->sprite = sprites->menuLightOrange; break;
    case CarReadyStatus::Error: statusRenderer->sprite = sprites->menuLightRed; break;
    case CarReadyStatus::Locked: statusRenderer->sprite = sprites->menuIconLockedDark; break;
  }
}

void GarageCarDisplay::CountdownFinished() { Refresh(); }

void GarageCarDisplay::PressedAction() { TryToChoose(); }

void GarageCarDisplay::TryToChoose() {
  if (!canBeChosen) {
    engine::Log::Warning("[CarDisplay] Car cant be chosen: " + gameObject().Name());
    return;
  }
  engine::Log::Info("[CarDisplay] Car chosen: " + gameObject().Name());
  if (MenuControl::instance) MenuControl::instance->ShowCarDetails(data);
}

void GarageCarDisplay::RepairAction() {
  if (!data || !data->CanRepair()) return;
  data->StartRepair();
  // Shows the new repair countdown at once.
  Refresh();
}

void GaragePane::Init() {
  if (scrollList) scrollList->Init();
  carDatas = &DataManager::Instance().carDataManager;
  for (int i = 0; i < carDatas->Count(); ++i) {
    GarageCarDisplay* display = GarageCarDisplay::Create();
    // A card that cannot be spawned is skipped, so positions in carDisplays may differ from
    // catalogue positions.
    if (!display) continue;
    display->Load((*carDatas)[i], scrollList.Get());
    if (scrollList) scrollList->AddElement(display->transform());
    carDisplays.emplace_back(display);
  }
  Pane::Init();
  if (scrollList) scrollList->FitBoundsToLength();
}

void GaragePane::WillShow() {
  Pane::WillShow();
  Refresh();
}

void GaragePane::Refresh() {
  for (const auto& display : carDisplays) {
    if (display) display->Refresh();
  }
}

void GarageCarDisplay::DeclareType() {
  engine::Reflect<GarageCarDisplay>("GarageCarDisplay")
      .Base<ScrollListItem>()
      .Field("carNameDisplay", &GarageCarDisplay::carNameDisplay)
      .Field("hitPointDisplay", &GarageCarDisplay::hitPointDisplay)
      .Field("picRenderer", &GarageCarDisplay::picRenderer)
      .Field("statusRenderer", &GarageCarDisplay::statusRenderer)
      .Field("repairRenderer", &GarageCarDisplay::repairRenderer)
      .Field("lockOverlay", &GarageCarDisplay::lockOverlay)
      .Method("CountdownFinished", &GarageCarDisplay::CountdownFinished)
      .Method("PressedAction", &GarageCarDisplay::PressedAction)
      .Method("RepairAction", &GarageCarDisplay::RepairAction);
}

void GaragePane::DeclareType() {
  engine::Reflect<GaragePane>("GaragePane")
      .Base<Pane>()
      .Field("carDisplays", &GaragePane::carDisplays)
      .Field("scrollList", &GaragePane::scrollList);
}
