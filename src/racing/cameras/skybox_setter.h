#pragma once
#include <memory>

#include "platform/render/material.h"
#include "platform/scene/behaviour.h"

// Gives the scene its sky when it starts.
class SkyboxSetter : public engine::Behaviour {
 public:
  static void DeclareType();

  std::shared_ptr<engine::Material> skybox;

  void Start() override;
};
