#pragma once
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {

class UiRect;

// A bar whose handle covers `size` (0..1) of its length at `value` (0..1; 0 is the left or
// the bottom end). It shows a share: a download's progress, a scroll view's position.
class UiScrollbar : public Component {
 public:
  static void DeclareType();
  Ref<UiRect> handle;
  bool vertical = false;

  float Size() const { return size_; }
  float Value() const { return value_; }
  void SetSize(float size);
  void SetValue(float value);

  void OnCreate() override { Apply(); }

 private:
  void Apply();
  float size_ = 0.2f;
  float value_ = 0.0f;
};

}  // namespace engine
