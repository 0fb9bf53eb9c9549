#pragma once
#include <string>
#include <vector>

#include "platform/events/event.h"
#include "platform/ui/ui_pointer.h"

namespace engine {

class GameObject;
class UiText;
class UiDropdownList;

// A drop-down list: its caption shows the selected option; a click opens the list of options
// over the canvas (`visibleRows` at a time, moved by dragging), a click on an option selects
// it and closes the list, a click beside the list closes it.
class UiDropdown : public UiPointerHandler {
 public:
  static void DeclareType();
  Ref<UiText> captionText;
  std::vector<std::string> options;
  int visibleRows = 5;
  float rowHeight = 48.0f;
  float fontSize = 26.0f;
  Color shadeColor{0.0f, 0.0f, 0.0f, 0.45f};
  Color listColor{0.1f, 0.12f, 0.2f, 1.0f};
  Color rowColor{0.17f, 0.2f, 0.32f, 1.0f};
  Color selectedRowColor{0.95f, 0.62f, 0.1f, 1.0f};
  Color textColor = Color::White();

  // The new selected index, when it changes through the list or SetValue.
  Event<int> onValueChanged;

  int Value() const { return value_; }
  // Selects an option (clamped to the list), shows it and tells the listeners.
  void SetValue(int index);
  // Selects without telling anybody; the caption changes with RefreshShownValue.
  void SetValueWithoutNotify(int index);
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& more);
  // The caption shows the selected option's text.
  void RefreshShownValue();
  // The text of the selected option; empty without options.
  std::string SelectedText() const;

  bool IsExpanded() const;
  void Show();
  void Hide();
  // The open list's object; none while closed.
  GameObject* List() const;

  bool HandlesPress() const override { return true; }
  void OnPointerClick(PointerEventData& data) override;
  void OnDisable() override { Hide(); }
  void OnDestroy() override { Hide(); }

 private:
  int value_ = 0;
  Ref<UiDropdownList> list_;
};

}  // namespace engine
