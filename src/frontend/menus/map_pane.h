#pragma once
#include <string>
#include <vector>

#include "data/menu_button_color.h"
#include "data/price.h"
#include "frontend/menus/pane.h"
#include "frontend/popups/lock_overlay.h"
#include "frontend/widgets/scroll_list.h"
#include "platform/scene/ref.h"

class GameModeData;

class MapData;
class MapPane;
namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// One map card: ready (with its entry price), locked (trophy lock and unlock price), or cooling
// down ("Race in" and the skip price).
class MapDisplay : public ScrollListItem {
 public:
  static void DeclareType();
  enum class StatusIcon { Ready = 0, Locked = 1, Cooldown = 2, Buyable = 3 };
  static constexpr const char* templatePath = "Prefabs/MapDisplay";
  static constexpr const char* timeLockTemplatePath = "Prefabs/MapTimeLock";
  static constexpr const char* levelLockTemplatePath = "Prefabs/MapLevelLock";
  static constexpr const char* trophyLockTemplatePath = "Prefabs/MapTrophyLock";

  MapData* data = nullptr;
  MapPane* pane = nullptr;
  engine::Ref<engine::TextMesh> nameDisplay;
  engine::Ref<engine::SpriteRenderer> trophyIconDisplay;
  engine::Ref<engine::SpriteRenderer> statusIconDisplay;
  engine::Ref<engine::SpriteRenderer> picRenderer;
  engine::Ref<LockOverlay> lockOverlay;
  engine::Ref<engine::GameObject> priceObjects;
  engine::Ref<engine::TextMesh> priceTypeDisplay;
  engine::Ref<engine::TextMesh> priceDisplay;
  engine::Ref<engine::SpriteRenderer> priceIconRenderer;
  engine::Ref<engine::SpriteRenderer> priceButtonUnderlay;
  engine::Ref<engine::GameObject> readyToRace;
  engine::Ref<engine::GameObject> flashOverlay;

  static MapDisplay* Create();
  void Load(MapPane* ownerPane, MapData* mapData, HorizontalScrollList* scrollList);
  // The timed refresh after a cool-down: automatic unlocks allowed.
  void Refresh() { Refresh(true); }
  void Refresh(bool autoUnlockAllowed);
  void RefreshTrophy();
  void ShowPrice(const std::string& label, const Price& cost, MenuButtonColor color);
  void ShowReady();
  void HidePriceAndReady();
  void ShowTrophyLock();
  void ShowLevelLock();
  void ShowTimeLock();
  void RemoveLocks(bool animated);
  void ShineButtons();
  void AnimatedRemoveLocksFinished();
  void ClickedAction();
  bool IsUnlockAnimating() const { return static_cast<bool>(leavingLock); }

 private:
  void SetStatusIcon(StatusIcon icon);
  engine::Ref<LockOverlay> leavingLock;
};

// The maps of a game mode as cards on a horizontal list.
class MapPane : public Pane {
 public:
  static void DeclareType();
  engine::Ref<engine::GameObject> scrollListAnchor;
  engine::Ref<HorizontalScrollList> scrollList;
  std::vector<engine::Ref<MapDisplay>> mapDisplays;
  GameModeData* parentMode = nullptr;
  // The card position the last load focused, counted from 1.
  int focusedPosition = 1;
  MapData* mapPendingUnlock = nullptr;
  MapData* mapPendingSkip = nullptr;

  void Init() override;
  void Refresh() override;
  void WillShow() override;
  void HideFinished() override;
  void Show() override;
  void Hide() override;

  // The cards of the mode, focused on position `element` counted from 1.
  virtual void Load(GameModeData* mode, int element);
  void MapClicked(MapData* map);
  void RewardsAction();
  void TryUnlocking(MapData* map);
  void UnlockPendingMap();
  void TrySkippingDelay(MapData* map);
  void SkipDelayOnPendingMap();

 private:
  void CreateDisplays();
  void Unlock(MapData* map);
  void SkipDelay(MapData* map);
};
