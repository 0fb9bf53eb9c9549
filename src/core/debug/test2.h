/*
 * Holds one reflected float, 2 by default, behind two getters that return the same value.
 */
#pragma once
#include "platform/scene/behaviour.h"

// The object Test1 reads from.
class Test2 : public engine::Behaviour {
 public:
  static void DeclareType();

  float someFloat = 2.0f;

  float SomeFloat() const { return someFloat; }
  float GetSomeFloat() const { return someFloat; }
};
