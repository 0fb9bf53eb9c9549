#pragma once
#include <string>
#include <vector>

#include "frontend/menus/pane.h"
#include "frontend/popups/lock_overlay.h"
#include "frontend/widgets/scroll_list.h"
#include "platform/math/vector_math.h"
#include "platform/scene/ref.h"

class ChapterData;
class GameModeData;
class GameModePane;

namespace engine {
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine

// One mode card: picture, name, completion, and while the mode is locked its lock and price.
class GameModeDisplay : public ScrollListItem {
 public:
  static void DeclareType();
  enum class Icon { None = 0, Locked = 1, Ready = 2 };
  static constexpr const char* templateName = "Prefabs/ModeDisplay";
  static constexpr const char* lockTemplateName = "Prefabs/ModeLock";
  static constexpr const char* completionLockTemplateName = "Prefabs/ModeCompletionLock";

  GameModeData* data = nullptr;
  GameModePane* pane = nullptr;
  engine::Ref<engine::SpriteRenderer> picRenderer;
  engine::Ref<engine::TextMesh> modeNameDisplay;
  engine::Ref<engine::SpriteRenderer> iconDisplay;
  engine::Ref<engine::GameObject> statusGroup;
  engine::Ref<engine::TextMesh> percentDisplay;
  engine::Ref<engine::GameObject> percentBar;
  engine::Ref<engine::GameObject> percentBarUnderlay;
  engine::Vector3 initialSize{1.0f};
  engine::Ref<engine::GameObject> priceGroup;
  engine::Ref<engine::TextMesh> priceDisplay;
  engine::Ref<engine::SpriteRenderer> priceIconDisplay;
  engine::Ref<LockOverlay> lockOverlay;

  // A new card from its template at the origin; none when the template cannot be made.
  static GameModeDisplay* Create();
  void Load(GameModePane* ownerPane, GameModeData* mode, HorizontalScrollList* scrollList, bool refresh);
  void LoadPic();
  void Refresh();
  void SetIcon(Icon icon);
  void TogglePrice(bool enable);
  void TogglePicGrayscale(bool grey);
  void ShineButtons();
  void ClickedAction();
  bool IsUnlockAnimating() const { return static_cast<bool>(leavingLock); }

 private:
  void SetLock();
  void AnimateUnlock();
  // The lock being animated away: a second refresh in the same moment leaves it be.
  engine::Ref<LockOverlay> leavingLock;
};

// The game modes of a chapter as cards on a horizontal list that slides in and out.
class GameModePane : public Pane {
 public:
  static void DeclareType();
  ChapterData* parentChapter = nullptr;
  std::string paneTitle = "Tap to Choose Your Mode";
  std::vector<engine::Ref<GameModeDisplay>> displays;
  engine::Ref<engine::GameObject> scrollListAnchor;
  engine::Ref<HorizontalScrollList> scrollList;
  GameModeData* gameModePendingUnlock = nullptr;

  void Init() override;
  void Refresh() override;
  void WillShow() override;
  void HideFinished() override;
  void Show() override;
  void Hide() override;

  virtual void Load(ChapterData* chapter, bool refresh);
  void GameModeClicked(GameModeData* mode);
  void ShowChapters();
  // The level-up window closed over it: a level reached in the claim may unlock modes.
  virtual void LevelupWindowHidden() { Refresh(); }
  void ShowUnlockedPopup() {}
  void TryUnlocking(GameModeData* mode);
  void UnlockPendingGameMode();

 private:
  void LoadNewDisplays();
  void Unlock(GameModeData* mode);
  void StopAnchorTweens();
};
