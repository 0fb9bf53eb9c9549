#pragma once
#include <vector>

#include "platform/ui/ui_pointer.h"

namespace engine {

class UiDropdown;
class UiImage;
class UiText;

// The open list of a drop-down: a shade over the canvas that closes the list when clicked,
// with a panel of rows under the drop-down. Dragging moves the rows by whole options.
class UiDropdownList : public UiPointerHandler {
 public:
  static void DeclareType();
  // Builds the list's objects for `owner` on its canvas.
  static UiDropdownList* Open(UiDropdown& owner);

  int FirstShown() const { return first_; }
  void Choose(int row);
  void Close();

  bool HandlesPress() const override { return true; }
  bool HandlesDrag() const override { return true; }
  void OnPointerClick(PointerEventData& data) override { Close(); }
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  void ShowFrom(int first);

  Ref<UiDropdown> owner_;
  std::vector<Ref<UiImage>> rowImages_;
  std::vector<Ref<UiText>> rowTexts_;
  int first_ = 0;
  int dragStartFirst_ = 0;
  float dragStartY_ = 0;
};

// One row of an open list: a click chooses its option.
class UiDropdownItem : public UiPointerHandler {
 public:
  static void DeclareType();
  Ref<UiDropdownList> list;
  int row = 0;

  bool HandlesPress() const override { return true; }
  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
