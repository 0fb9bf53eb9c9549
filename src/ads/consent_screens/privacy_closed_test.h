#pragma once
#include "platform/scene/behaviour.h"

// A development listener of the privacy screen: once the screen has closed it logs
// "Policy privacy closed and continue". It lives with the screen it listens to.
class Test : public engine::Behaviour {
 public:
  static void DeclareType();
  bool brik = false;

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void PolicyClosed(bool closed);
  engine::Routine WaitForPolicy();
};
