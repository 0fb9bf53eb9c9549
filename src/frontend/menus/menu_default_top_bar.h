#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class TextMesh;
}

// The back and options buttons of a pane's top bar, with its title.
class MenuDefaultTopBar : public engine::Behaviour {
 public:
  static void DeclareType();
  engine::Ref<engine::TextMesh> label;

  void BackAction();
  void OptionsAction();
};
