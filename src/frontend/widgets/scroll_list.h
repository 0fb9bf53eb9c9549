#pragma once
#include <vector>

#include "frontend/widgets/roller.h"
#include "platform/scene/ref.h"

class RollerButton;

// Cards laid out in slots on a roller: each new card takes the next slot in turn, and that
// slot moves one card length on. A horizontal list fills its rows column after column.
class HorizontalScrollList : public HorizontalRoller {
 public:
  static void DeclareType();
  std::vector<engine::Ref<engine::GameObject>> slots;
  std::vector<engine::Vector3> initialSlotPositions;
  float elementLength = 1.0f;
  float offset = 0.0f;
  int elementCount = 0;
  std::vector<engine::Ref<engine::GameObject>> items;

  void Init() override;
  virtual void AddElement(engine::Transform& elementTF);
  virtual void ChangedPos(engine::Transform& slot);
  int ColumnCount() const;
  float GetLength() const;
  // Centres content narrower than the screen; otherwise lets it roll edge to edge.
  void FitBoundsToLength();
  void RefreshEnd();
  // Card `index`, counted from 1, at the left edge as far as the bounds allow.
  void FocusElement(int index);
  void Clear();
};

class VerticalScrollList : public VerticalRoller {
 public:
  static void DeclareType();
  std::vector<engine::Ref<engine::GameObject>> slots;
  std::vector<engine::Vector3> initialSlotPositions;
  float elementLength = 1.0f;
  float offset = 0.0f;
  int elementCount = 0;
  std::vector<engine::Ref<engine::GameObject>> items;

  void Init() override;
  virtual void AddElement(engine::Transform& elementTF, float length);
  virtual void AddElement(engine::Transform& elementTF);
  virtual void ChangedPos(engine::Transform& slot);
  float GetLength() const;
  void FitBoundsToLength();
  // At `end` the last row stands where the first stood.
  void RefreshEnd();
  void Clear();
};

// A card of a scroll list: its buttons pass drags to the list's roller.
class ScrollListItem : public engine::Behaviour {
 public:
  static void DeclareType();
  std::vector<engine::Ref<RollerButton>> scrollListButtons;

  void InitButtons(Roller* roller);
};
