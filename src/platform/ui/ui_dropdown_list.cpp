/*
 * Builds the open list as a shade across the canvas, a panel and a fixed set of row objects, and
 * ties it to its drop-down. Scrolling moves no objects: `first_` says which option the top row
 * stands for, and ShowFrom rewrites the rows' texts and colours from the owner's options. Choosing
 * a row goes through the owner's SetValue and Hide, which leads back to Close and destroys the
 * objects.
 */
#include "platform/ui/ui_dropdown_list.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_dropdown.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace engine {
namespace {

GameObject* Child(GameObject& parent, std::string name) {
  GameObject* object = World::Get().CreateObject(std::move(name));
  object->transform().SetParent(&parent.transform(), false);
  // The canvas's camera draws by layer, so a new object has to take over its parent's.
  object->SetLayer(parent.Layer());
  return object;
}

UiRect* Stretch(GameObject& object) {
  UiRect* rect = object.AddComponent<UiRect>();
  rect->anchorMin = Vector2(0.0f);
  rect->anchorMax = Vector2(1.0f);
  rect->sizeDelta = Vector2(0.0f);
  return rect;
}

}  // namespace

UiDropdownList* UiDropdownList::Open(UiDropdown& owner) {
  UiCanvas* canvas = owner.gameObject().GetComponentInParent<UiCanvas>();
  const UiRect* anchor = owner.GetComponent<UiRect>();
  if (!canvas || !anchor) return nullptr;
  // The shade is created as a child of the canvas itself, so its stretched rectangle starts at the
  // canvas's origin and the panel can be positioned in plain canvas units.
  GameObject* shade = Child(canvas->gameObject(), "DropdownList");
  Stretch(*shade);
  shade->AddComponent<UiImage>()->color = owner.shadeColor;
  UiDropdownList* list = shade->AddComponent<UiDropdownList>();
  list->owner_.Reset(&owner);

  // At least one row is built even when `visibleRows` is zero or negative.
  const int rows = std::max(1, std::min(owner.visibleRows, static_cast<int>(owner.options.size())));
  const Rect& at = anchor->CanvasRect();
  const float height = static_cast<float>(rows) * owner.rowHeight;
  // Under the drop-down, or as low as the canvas allows.
  const float top = std::clamp(at.y, height, canvas->Size().y);
  GameObject* panel = Child(*shade, "Panel");
  UiRect* panelRect = panel->AddComponent<UiRect>();
  panelRect->anchorMin = panelRect->anchorMax = Vector2(0.0f);
  panelRect->pivot = Vector2(0.0f, 1.0f);
  // With anchors at the bottom left and the pivot at the top left, this is the panel's top left
  // corner. Five rows of 48 need 240 units, so a drop-down whose lower edge is at 100 gets its
  // panel's top at 240.
  panelRect->anchoredPosition = Vector2(at.x, top);
  panelRect->sizeDelta = Vector2(at.width, height);
  panel->AddComponent<UiImage>()->color = owner.listColor;
  for (int i = 0; i < rows; ++i) {
    GameObject* row = Child(*panel, "Row" + std::to_string(i));
    UiRect* rowRect = row->AddComponent<UiRect>();
    rowRect->anchorMin = Vector2(0.0f, 1.0f);
    rowRect->anchorMax = Vector2(1.0f, 1.0f);
    rowRect->pivot = Vector2(0.5f, 1.0f);
    // Each row is inset by 2 units above and below and 4 at each side. With a row height of 48,
    // row 1 starts 50 below the panel's top and is 44 high.
    rowRect->anchoredPosition = Vector2(0.0f, -owner.rowHeight * static_cast<float>(i) - 2.0f);
    rowRect->sizeDelta = Vector2(-8.0f, owner.rowHeight - 4.0f);
    // Images and texts are added in row order, so one index serves both vectors.
    list->rowImages_.emplace_back(row->AddComponent<UiImage>());
    UiDropdownItem* item = row->AddComponent<UiDropdownItem>();
    item->list.Reset(list);
    item->row = i;
    GameObject* label = Child(*row, "Text");
    Stretch(*label);
    UiText* text = label->AddComponent<UiText>();
    text->alignment = TextAnchor::MiddleCenter;
    text->fontSize = owner.fontSize;
    text->color = owner.textColor;
    text->bold = true;
    text->wrap = false;
    list->rowTexts_.emplace_back(text);
  }
  const int count = static_cast<int>(owner.options.size());
  // The selected option starts near the middle where the ends allow it. For option 7 of 10 in 5
  // rows, 7 - 2 = 5, so options 5 to 9 show.
  list->ShowFrom(std::clamp(owner.Value() - rows / 2, 0, std::max(0, count - rows)));
  // The new rectangles are filled in at once instead of waiting for the next late update.
  UiCanvas::ForceUpdateCanvases();
  return list;
}

void UiDropdownList::ShowFrom(int first) {
  UiDropdown* owner = owner_.Get();
  if (!owner) return;
  const int count = static_cast<int>(owner->options.size());
  const int rows = static_cast<int>(rowTexts_.size());
  // The last option never scrolls above the bottom row as long as there are enough options to fill
  // the rows.
  first_ = std::clamp(first, 0, std::max(0, count - rows));
  for (int i = 0; i < rows; ++i) {
    const int option = first_ + i;
    if (UiText* text = rowTexts_[i].Get()) text->text = option < count ? owner->options[option] : std::string();
    if (UiImage* image = rowImages_[i].Get())
      image->color = option == owner->Value() ? owner->selectedRowColor : owner->rowColor;
  }
}

void UiDropdownList::Choose(int row) {
  UiDropdown* owner = owner_.Get();
  if (!owner) return;
  // The value is set while the list is still open; hiding it destroys the objects this method runs
  // on.
  owner->SetValue(first_ + row);
  owner->Hide();
}

// On a click beside the list, this clears `owner_` and calls Hide, which calls Close a second
// time; that inner call destroys the object. The check below then keeps the outer call from
// destroying it again.
void UiDropdownList::Close() {
  if (UiDropdown* owner = owner_.Get()) {
    owner_.Reset();
    owner->Hide();
  }
  if (!gameObject().IsDestroyed()) World::Get().Destroy(&gameObject());
}

void UiDropdownList::OnBeginDrag(PointerEventData& data) {
  dragStartFirst_ = first_;
  dragStartY_ = data.position.y;
}

void UiDropdownList::OnDrag(PointerEventData& data) {
  const UiDropdown* owner = owner_.Get();
  if (!owner || owner->rowHeight <= 0) return;
  // Moving the finger up brings the later options in from below.
  const int rows = static_cast<int>(std::lround((data.position.y - dragStartY_) / owner->rowHeight));
  // Rows are counted from where the drag began, so rounding errors do not add up: 110 units at a
  // row height of 48 is 2.29, which gives 2 rows, and going back to the start restores the first
  // view.
  ShowFrom(dragStartFirst_ + rows);
}

void UiDropdownItem::OnPointerClick(PointerEventData&) {
  if (UiDropdownList* owner = list.Get()) owner->Choose(row);
}

void UiDropdownList::DeclareType() {
  Reflect<UiDropdownList>("UiDropdownList").Base<UiPointerHandler>();
}

void UiDropdownItem::DeclareType() {
  Reflect<UiDropdownItem>("UiDropdownItem").Base<UiPointerHandler>().Field("row", &UiDropdownItem::row);
}

}  // namespace engine
