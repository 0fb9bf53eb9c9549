#pragma once
#include <vector>

#include "frontend/menus/pane.h"
#include "frontend/widgets/scroll_list.h"
#include "platform/scene/ref.h"

class CarData;
class CarDataManager;
class TimeLockOverlay;
namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// One car of the garage list: name, hit points, picture, status light and repair icon; a
// running repair or upgrade locks the card with its countdown.
class GarageCarDisplay : public ScrollListItem {
 public:
  static void DeclareType();
  enum class CarReadyStatus { Ready = 0, NotReady = 1, Error = 2, Locked = 3 };
  static constexpr const char* templatePath = "Prefabs/CarDisplay";
  static constexpr const char* lockTemplatePath = "Prefabs/CarTimeLock";

  engine::Ref<engine::TextMesh> carNameDisplay;
  engine::Ref<engine::TextMesh> hitPointDisplay;
  engine::Ref<engine::SpriteRenderer> picRenderer;
  engine::Ref<engine::SpriteRenderer> statusRenderer;
  engine::Ref<engine::SpriteRenderer> repairRenderer;
  engine::Ref<TimeLockOverlay> lockOverlay;

  static GarageCarDisplay* Create();
  void Load(CarData* carData, HorizontalScrollList* scrollList);
  void Refresh();
  void CountdownFinished();
  void PressedAction();
  void TryToChoose();
  void RepairAction();
  void LoadPic();
  void UnloadPic() {}

  CarData* Data() const { return data; }
  bool CanBeChosen() const { return canBeChosen; }
  CarReadyStatus Status() const { return status; }

 private:
  void SetStatus(CarReadyStatus value);
  void ShowLock(const char* label, int seconds);

  CarData* data = nullptr;
  bool canBeChosen = false;
  CarReadyStatus status = CarReadyStatus::Ready;
};

// Every car of the catalogue as a card on a horizontal list.
class GaragePane : public Pane {
 public:
  static void DeclareType();
  std::vector<engine::Ref<GarageCarDisplay>> carDisplays;
  engine::Ref<HorizontalScrollList> scrollList;

  void Init() override;
  void Refresh() override;
  void WillShow() override;

 private:
  CarDataManager* carDatas = nullptr;
};
