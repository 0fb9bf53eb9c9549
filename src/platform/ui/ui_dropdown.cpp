/*
 * Keeps the selected index and its caption, and holds the reference to the open list. A chosen row
 * comes back through SetValue followed by Hide. Hide and the list's Close call each other; each
 * clears its own reference before calling, so the exchange ends whichever side starts it.
 */
#include "platform/ui/ui_dropdown.h"

#include <algorithm>

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_dropdown_list.h"
#include "platform/ui/ui_text.h"

namespace engine {

void UiDropdown::SetValueWithoutNotify(int index) {
  // The index is 0 when there are no options, as it is for the first option.
  value_ = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void UiDropdown::SetValue(int index) {
  const int before = value_;
  SetValueWithoutNotify(index);
  RefreshShownValue();
  // The comparison uses the clamped index: with three options and the last selected, asking for 9
  // gives 2 again and raises no event.
  if (value_ != before) Fire(onValueChanged, value_);
}

void UiDropdown::ClearOptions() {
  options.clear();
  value_ = 0;
}

void UiDropdown::AddOptions(const std::vector<std::string>& more) { options.insert(options.end(), more.begin(), more.end()); }

std::string UiDropdown::SelectedText() const {
  // `options` is public and may have shrunk since the index was set, so the range is tested again.
  return value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_] : std::string();
}

void UiDropdown::RefreshShownValue() {
  if (UiText* caption = captionText.Get()) caption->text = SelectedText();
}

bool UiDropdown::IsExpanded() const { return static_cast<bool>(list_); }

GameObject* UiDropdown::List() const { return list_ ? &list_->gameObject() : nullptr; }

void UiDropdown::Show() {
  if (IsExpanded() || options.empty()) return;
  // Open returns null without a canvas above or a UiRect on this object, and the drop-down then
  // stays closed.
  list_.Reset(UiDropdownList::Open(*this));
}

void UiDropdown::Hide() {
  if (UiDropdownList* list = list_.Get()) {
    list_.Reset();
    list->Close();
  }
}

void UiDropdown::OnPointerClick(PointerEventData&) { Show(); }

void UiDropdown::DeclareType() {
  Reflect<UiDropdown>("UiDropdown")
      .Base<UiPointerHandler>()
      .Field("captionText", &UiDropdown::captionText)
      .Field("options", &UiDropdown::options)
      .Field("visibleRows", &UiDropdown::visibleRows)
      .Field("rowHeight", &UiDropdown::rowHeight)
      .Field("fontSize", &UiDropdown::fontSize)
      .Field("shadeColor", &UiDropdown::shadeColor)
      .Field("listColor", &UiDropdown::listColor)
      .Field("rowColor", &UiDropdown::rowColor)
      .Field("selectedRowColor", &UiDropdown::selectedRowColor)
      .Field("textColor", &UiDropdown::textColor);
}

}  // namespace engine
