#pragma once
#include <vector>

#include "data/goal.h"
#include "frontend/menus/pane.h"
#include "frontend/widgets/scroll_list.h"
#include "platform/scene/ref.h"

class GameModeData;
class MapData;
namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// One goal step of a map: its trophy, reward and whether it is done.
class MapRewardDisplay : public engine::Behaviour {
 public:
  static void DeclareType();
  static constexpr const char* templatePath = "Prefabs/MapRewardDisplay";
  const Goal::GoalStep* step = nullptr;
  engine::Ref<engine::SpriteRenderer> statusIcon;
  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<engine::TextMesh> goldRewardDisplay;
  engine::Ref<engine::TextMesh> vipRewardDisplay;
  engine::Ref<engine::TextMesh> expRewardDisplay;

  static MapRewardDisplay* Create(const Goal::GoalStep& goalStep);
  void Refresh();
  virtual void SetStatusDisplay(bool done);
  virtual void SetTrophyDisplay(GoalTrophy trophy);
};

// One map's goal steps and the gold and experience its pickups hold.
class MapRewardGroupDisplay : public engine::Behaviour {
 public:
  static void DeclareType();
  static constexpr const char* templatePath = "Prefabs/MapRewardsGroup";
  engine::Ref<engine::TextMesh> mapNameDisplay;
  engine::Ref<engine::TextMesh> bonusGoldDisplay;
  engine::Ref<engine::TextMesh> bonusExpDisplay;
  MapData* data = nullptr;
  std::vector<engine::Ref<MapRewardDisplay>> displays;
  engine::Ref<engine::GameObject> separator;
  engine::Ref<engine::GameObject> displayPlacement;
  float displayHeight = 0.2f;
  float initialPlacementPos = 0.0f;

  static MapRewardGroupDisplay* Create(MapData* map);
  void Refresh();
  void PlaceDisplays();
  void PlaceSeparator();
  float GetHeight() const;
  void SetBonusValues();
};

// Every map of a game mode with the rewards of its goal steps.
class MapRewardsPane : public Pane {
 public:
  static void DeclareType();
  engine::Ref<VerticalScrollList> scrollList;
  std::vector<engine::Ref<MapRewardGroupDisplay>> groupDisplays;
  GameModeData* mode = nullptr;

  void Init() override;
  void Refresh() override;
  virtual void Load(GameModeData* modeToShow);
  void CloseAction();
};
