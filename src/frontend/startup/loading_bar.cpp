/*
 * Shows progress by scaling a node along x and cutting its texture to the same share. Init has to
 * run before SetProgress: it reads the node's full scale and fetches the material, without which
 * the texture stays uncut.
 */
#include "frontend/startup/loading_bar.h"

#include <algorithm>

#include "platform/reflect/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

void LoadingBar::Init() {
  if (!tf) return;
  auto* renderer = tf->GetComponentInChildren<engine::Renderer>(true);
  // Its own copy, so that cutting the texture touches no other user of the material.
  barMaterial = renderer ? renderer->Material() : nullptr;
  if (barMaterial) currentTextureScale = barMaterial->MainTextureScale();
  initialScale = tf->transform().LocalScale();
}

void LoadingBar::SetProgress(float p) {
  p = std::clamp(p, 0.0f, 1.0f);
  // Stored even when there is no node, so Progress() still reports the last value.
  currentTextureScale.x = p;
  if (!tf) return;
  // Scaling from the initial size keeps repeated calls from compounding: with an initial x of 4, p
  // = 0.5 gives 2 every time.
  tf->transform().SetLocalScale(engine::Vector3(initialScale.x * p, initialScale.y, initialScale.z));
  if (barMaterial) barMaterial->SetMainTextureScale(engine::Vector2(p, currentTextureScale.y));
}

void LoadingBar::DeclareType() {
  engine::Reflect<LoadingBar>("LoadingBar").Base<engine::Behaviour>().Field("tf", &LoadingBar::tf);
}
