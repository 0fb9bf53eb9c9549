/*
 * Builds the reward list of a game mode and keeps its texts and icons up to date. Load creates a
 * group for each map, a group creates a row for each goal step, and the finished groups go into
 * the scroll list. A group must place its rows before its height is read, because the height
 * depends on the start position noted during placement. Refresh takes the same path from pane to
 * group to row, but only rewrites values and builds nothing new.
 */
#include "frontend/menus/map_rewards_pane.h"

#include <algorithm>

#include "core/extensions/creation_helper.h"
#include "core/extensions/helper.h"
#include "data/game_mode_data.h"
#include "data/map_data.h"
#include "data/sprite_manager.h"
#include "frontend/menus/menu_control.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

MapRewardDisplay* MapRewardDisplay::Create(const Goal::GoalStep& goalStep) {
  auto* display = CreationHelper::Spawn<MapRewardDisplay>(templatePath, engine::Vector3(0.0f));
  if (!display) return nullptr;
  // The row keeps the address of the step and copies nothing, so the step must outlive the row.
  // Refresh can therefore show progress made after the row was created.
  display->step = &goalStep;
  display->Refresh();
  return display;
}

void MapRewardDisplay::Refresh() {
  if (!step) return;
  if (goldRewardDisplay) goldRewardDisplay->text = std::to_string(step->reward.Gold());
  if (vipRewardDisplay) vipRewardDisplay->text = std::to_string(step->reward.Vip());
  if (expRewardDisplay) expRewardDisplay->text = std::to_string(step->reward.Exp());
  SetStatusDisplay(step->completed);
  SetTrophyDisplay(step->trophy);
}

void MapRewardDisplay::SetStatusDisplay(bool done) {
  const SpriteManager* sprites = SpriteManager::Instance();
  // Without a sprite manager or an icon the old picture simply stays.
  if (sprites && statusIcon) statusIcon->sprite = done ? sprites->menuLightGreen : sprites->menuLightRed;
}

void MapRewardDisplay::SetTrophyDisplay(GoalTrophy trophy) {
  const SpriteManager* sprites = SpriteManager::Instance();
  if (sprites && icon) icon->sprite = sprites->GetTrophyIcon(trophy);
}

// The map must not be null, as its steps are read without a check. Rows that fail to spawn are
// left out, so displays.size() counts only the rows that exist and GetHeight reserves no room for
// the others.
MapRewardGroupDisplay* MapRewardGroupDisplay::Create(MapData* map) {
  auto* group = CreationHelper::Spawn<MapRewardGroupDisplay>(templatePath, engine::Vector3(0.0f));
  if (!group) return nullptr;
  group->data = map;
  if (group->mapNameDisplay) group->mapNameDisplay->text = map->displayName;
  for (const Goal::GoalStep& step : map->goal.steps) {
    if (MapRewardDisplay* display = MapRewardDisplay::Create(step)) group->displays.emplace_back(display);
  }
  group->PlaceDisplays();
  group->PlaceSeparator();
  group->SetBonusValues();
  return group;
}

void MapRewardGroupDisplay::Refresh() {
  SetBonusValues();
  for (const auto& display : displays) {
    if (display) display->Refresh();
  }
}

// Uses the placement object as a moving cursor that ends one row below the last row. With
// displayHeight 0.2 and a start at -0.3, three rows land at -0.3, -0.5 and -0.7, and the cursor
// stops at -0.9. Since the cursor is not moved back, a second call would start from there.
void MapRewardGroupDisplay::PlaceDisplays() {
  if (!displayPlacement) return;
  engine::Transform& placement = displayPlacement->transform();
  initialPlacementPos = placement.LocalPosition().y;
  for (const auto& display : displays) {
    if (!display) continue;
    display->transform().SetParent(&transform(), false);
    display->transform().SetLocalPosition(placement.LocalPosition());
    placement.SetLocalPosition(placement.LocalPosition() - engine::Vector3(0.0f, displayHeight, 0.0f));
  }
}

void MapRewardGroupDisplay::PlaceSeparator() {
  if (!separator || !displayPlacement) return;
  const engine::Vector3 end = displayPlacement->transform().LocalPosition();
  // Takes the lower of the cursor and three row heights. With rows of 0.2, a cursor at -0.5 gives
  // -0.6, while a cursor at -0.9 is used as it is.
  separator->transform().SetLocalPosition(engine::Vector3(end.x, std::min(-3.0f * displayHeight, end.y), end.z));
}

float MapRewardGroupDisplay::GetHeight() const {
  const float steps = static_cast<float>(displays.size());
  // Adds one spare row and the top margin twice, the start position being negative below the
  // group's origin. Three rows of 0.2 from -0.3 give 0.8 + 0.6 = 1.4; short groups still take five
  // rows, here 1.0.
  return std::max(displayHeight * (steps + 1.0f) - 2.0f * initialPlacementPos, 5.0f * displayHeight);
}

void MapRewardGroupDisplay::SetBonusValues() {
  if (!data) return;
  if (bonusGoldDisplay) bonusGoldDisplay->text = Helper::numberFormatter.N0(data->GetCollectableGold());
  if (bonusExpDisplay) bonusExpDisplay->text = Helper::numberFormatter.N0(data->GetCollectableExp());
}

void MapRewardsPane::Init() {
  isInitialized = true;
  if (scrollList) scrollList->Init();
}

// Replaces the whole list. A null mode leaves the pane empty, and a map whose group fails to spawn
// is skipped.
void MapRewardsPane::Load(GameModeData* modeToShow) {
  mode = modeToShow;
  if (scrollList) scrollList->Clear();
  groupDisplays.clear();
  if (!mode) return;
  for (const auto& map : mode->maps) {
    MapRewardGroupDisplay* group = MapRewardGroupDisplay::Create(map.get());
    if (!group) continue;
    if (scrollList) scrollList->AddElement(group->transform(), group->GetHeight());
    groupDisplays.emplace_back(group);
  }
  // Called once after the last element, when the list has its full content.
  if (scrollList) scrollList->RefreshEnd();
}

void MapRewardsPane::Refresh() {
  for (const auto& group : groupDisplays) {
    if (group) group->Refresh();
  }
}

void MapRewardsPane::CloseAction() {
  if (MenuControl::instance) MenuControl::instance->GoBack();
}

void MapRewardDisplay::DeclareType() {
  engine::Reflect<MapRewardDisplay>("MapRewardDisplay")
      .Base<engine::Behaviour>()
      .Field("statusIcon", &MapRewardDisplay::statusIcon)
      .Field("icon", &MapRewardDisplay::icon)
      .Field("goldRewardDisplay", &MapRewardDisplay::goldRewardDisplay)
      .Field("vipRewardDisplay", &MapRewardDisplay::vipRewardDisplay)
      .Field("expRewardDisplay", &MapRewardDisplay::expRewardDisplay);
}

// The data, the rows and the start position are not declared, since Create and PlaceDisplays fill
// them at run time.
void MapRewardGroupDisplay::DeclareType() {
  engine::Reflect<MapRewardGroupDisplay>("MapRewardGroupDisplay")
      .Base<engine::Behaviour>()
      .Field("mapNameDisplay", &MapRewardGroupDisplay::mapNameDisplay)
      .Field("bonusGoldDisplay", &MapRewardGroupDisplay::bonusGoldDisplay)
      .Field("bonusExpDisplay", &MapRewardGroupDisplay::bonusExpDisplay)
      .Field("separator", &MapRewardGroupDisplay::separator)
      .Field("displayPlacement", &MapRewardGroupDisplay::displayPlacement)
      .Field("displayHeight", &MapRewardGroupDisplay::displayHeight);
}

void MapRewardsPane::DeclareType() {
  engine::Reflect<MapRewardsPane>("MapRewardsPane")
      .Base<Pane>()
      .Field("scrollList", &MapRewardsPane::scrollList)
      .Method("CloseAction", &MapRewardsPane::CloseAction);
}
