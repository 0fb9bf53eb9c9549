#pragma once
#include "platform/scene/component.h"

namespace engine {

// Stacks the active child rectangles of its object from the top down, each as wide as the
// object, with `spacing` between them; with `fitHeight` the object is as tall as the stack.
class UiVerticalStack : public Component {
 public:
  static void DeclareType();
  float spacing = 0.0f;
  bool fitHeight = true;
};

// Graphics below this object (not its own) draw only inside its rectangle, `padding` in from its edges (a
// framed picture's frame stays clear), and take touches only there.
class UiRectMask : public Component {
 public:
  static void DeclareType();
  float padding = 0.0f;
};

}  // namespace engine
