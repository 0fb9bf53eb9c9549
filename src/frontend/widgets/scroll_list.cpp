/*
 * Lays cards out in slots on a roller and derives the roller's bounds from the content's length.
 * The slots are movable markers: placing a card pushes its slot on, so the next card in that slot
 * lands further along. Init must therefore record the slot positions before the first card is
 * added, and Clear puts them back. After adding cards, the bounds have to be recalculated with
 * FitBoundsToLength or RefreshEnd, as AddElement leaves them alone.
 */
#include "frontend/widgets/scroll_list.h"

#include <algorithm>

#include "frontend/widgets/menu_view.h"
#include "frontend/widgets/roller_buttons.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/scene/transform.h"

namespace {

void RecordSlots(const std::vector<engine::Ref<engine::GameObject>>& slots, std::vector<engine::Vector3>& positions) {
  positions.clear();
  // An empty slot still gets an entry, which keeps the indices of both vectors in step for
  // ClearList.
  for (const auto& slot : slots) positions.push_back(slot ? slot->transform().LocalPosition() : engine::Vector3(0.0f));
}

// Places the element on the next slot in turn; false when the list has no usable slot.
bool PlaceOnSlot(engine::Transform& list, engine::Transform& element,
                 const std::vector<engine::Ref<engine::GameObject>>& slots, int elementCount,
                 engine::Transform*& slotUsed) {
  // Parenting comes first: the slot position set below is local to the parent, and a card without
  // a usable slot should still belong to the list.
  element.SetParent(&list, true);
  if (slots.empty()) return false;
  // With 2 slots, cards 0, 1, 2 and 3 go to slots 0, 1, 0 and 1.
  engine::GameObject* slotObject = slots[static_cast<size_t>(elementCount) % slots.size()].Get();
  if (!slotObject) return false;
  engine::Transform* slot = &slotObject->transform();
  element.SetLocalPosition(slot->LocalPosition());
  slotUsed = slot;
  return true;
}

// The bounds of content of length `length` whose first card's centre lies half a card past
// `offset`: centred when it fits the screen, else rolling from edge to edge.
void FitBounds(Roller& roller, float length, float elementLength, float offset) {
  const float range = MenuView::HalfWidth();
  // With a half width of 1.5, cards of length 1 and no offset, two cards give start = end = -0.5,
  // which puts their centres at -0.5 and 0.5. Five cards give end = -1 and start = -3, so the last
  // card's far edge stops at 1.5. At a length of exactly 3 both branches give the same bounds.
  if (length < 2.0f * range) {
    roller.end = roller.start = offset + elementLength / 2.0f - length / 2.0f;
  } else {
    roller.end = offset + elementLength / 2.0f - range;
    roller.start = roller.end - (length - 2.0f * range);
  }
  // `end` is the position that shows the first card, since the strip moves towards `start` to
  // reveal later ones.
  roller.MoveToEnd();
}

void ClearList(std::vector<engine::Ref<engine::GameObject>>& slots, const std::vector<engine::Vector3>& positions,
               std::vector<engine::Ref<engine::GameObject>>& items, int& elementCount) {
  // The second bound covers a list cleared before Init, when no positions have been recorded.
  // Slots are only moved back; the cards themselves are destroyed.
  for (size_t i = 0; i < slots.size() && i < positions.size(); ++i) {
    if (slots[i]) slots[i]->transform().SetLocalPosition(positions[i]);
  }
  for (const auto& item : items) {
    if (item) engine::Destroy(item.Get());
  }
  items.clear();
  elementCount = 0;
}

}  // namespace

void HorizontalScrollList::Init() {
  // The base Init also marks the roller as initialized, so OnCreate won't run this again and
  // record slots that cards have already moved.
  HorizontalRoller::Init();
  RecordSlots(slots, initialSlotPositions);
}

void HorizontalScrollList::AddElement(engine::Transform& elementTF) {
  engine::Transform* slot = nullptr;
  if (PlaceOnSlot(transform(), elementTF, slots, elementCount, slot)) ChangedPos(*slot);
  // A card that found no slot is still listed and counted, so Clear destroys it and the next card
  // tries the following slot.
  items.emplace_back(&elementTF.gameObject());
  ++elementCount;
}

void HorizontalScrollList::ChangedPos(engine::Transform& slot) {
  slot.SetLocalPosition(slot.LocalPosition() + engine::Vector3(elementLength + offset, 0.0f, 0.0f));
}

int HorizontalScrollList::ColumnCount() const {
  const int slotCount = std::max(static_cast<int>(slots.size()), 1);
  // Rounds up: 7 cards in 3 slots give 6 / 3 + 1 = 3 columns.
  return (elementCount - 1) / slotCount + 1;
}

float HorizontalScrollList::GetLength() const {
  // One gap before the first column and one after each: 3 columns of length 1 with an offset of
  // 0.2 take 0.2 + 3 * 1.2 = 3.8.
  return offset + static_cast<float>(ColumnCount()) * (elementLength + offset);
}

void HorizontalScrollList::FitBoundsToLength() { FitBounds(*this, GetLength(), elementLength, offset); }

void HorizontalScrollList::RefreshEnd() { end = offset + static_cast<float>(ColumnCount()) * (elementLength + offset); }

void HorizontalScrollList::FocusElement(int index) {
  // With bounds -3 to -1 and a step of 1, card 2 gives -2, while card 5 would give -5 and is held
  // at -3. Indices 0 and 1 both give `end`. The clamp requires start <= end, which FitBounds
  // ensures.
  currentCoord = std::clamp(end - static_cast<float>(std::max(index - 1, 0)) * (elementLength + offset), start, end);
  ApplyMove();
}

void HorizontalScrollList::Clear() {
  ClearList(slots, initialSlotPositions, items, elementCount);
  MoveToStart();
}

void VerticalScrollList::Init() {
  VerticalRoller::Init();
  RecordSlots(slots, initialSlotPositions);
}

void VerticalScrollList::AddElement(engine::Transform& elementTF, float length) {
  // Set before placing, because the slot moves on by this length. It also stays in force for later
  // cards added without a length.
  elementLength = length;
  AddElement(elementTF);
}

void VerticalScrollList::AddElement(engine::Transform& elementTF) {
  engine::Transform* slot = nullptr;
  if (PlaceOnSlot(transform(), elementTF, slots, elementCount, slot)) ChangedPos(*slot);
  items.emplace_back(&elementTF.gameObject());
  ++elementCount;
}

void VerticalScrollList::ChangedPos(engine::Transform& slot) {
  // Later cards go downwards, hence the minus sign.
  slot.SetLocalPosition(slot.LocalPosition() - engine::Vector3(0.0f, elementLength + offset, 0.0f));
}

float VerticalScrollList::GetLength() const {
  return offset + static_cast<float>(elementCount) * (elementLength + offset);
}

void VerticalScrollList::FitBoundsToLength() { FitBounds(*this, GetLength(), elementLength, offset); }

void VerticalScrollList::RefreshEnd() {
  const int slotCount = std::max(static_cast<int>(slots.size()), 1);
  // Counts the rows below the first: 5 cards in 2 slots give 4 / 2 = 2, so with length 1 and no
  // offset `end` is 2, which lifts the third row to the first one's place.
  end = offset + static_cast<float>((elementCount - 1) / slotCount) * (elementLength + offset);
}

void VerticalScrollList::Clear() {
  ClearList(slots, initialSlotPositions, items, elementCount);
  MoveToStart();
}

void ScrollListItem::InitButtons(Roller* roller) {
  for (const auto& button : scrollListButtons) {
    // Without a roller the button still recognises taps but scrolls nothing.
    if (button) button->roller.Reset(roller);
  }
}

void HorizontalScrollList::DeclareType() {
  engine::Reflect<HorizontalScrollList>("HorizontalScrollList")
      .Base<HorizontalRoller>()
      .Field("slots", &HorizontalScrollList::slots)
      .Field("elementLength", &HorizontalScrollList::elementLength)
      .Field("offset", &HorizontalScrollList::offset);
}

void VerticalScrollList::DeclareType() {
  engine::Reflect<VerticalScrollList>("VerticalScrollList")
      .Base<VerticalRoller>()
      .Field("slots", &VerticalScrollList::slots)
      .Field("elementLength", &VerticalScrollList::elementLength)
      .Field("offset", &VerticalScrollList::offset);
}

void ScrollListItem::DeclareType() {
  engine::Reflect<ScrollListItem>("ScrollListItem")
      .Base<engine::Behaviour>()
      .Field("scrollListButtons", &ScrollListItem::scrollListButtons);
}
