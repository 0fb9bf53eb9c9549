/*
 * Drives the button's glow through one float on its material: the idle level is set on creation
 * and on release, the brighter one on touch-down.
 */
#include "racing/hud/nitro_button.h"

#include "platform/reflect/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

namespace {
constexpr float kIdleGlow = 1.0f;
constexpr float kPressedGlow = 1.3f;
}  // namespace

void NitroButton::OnCreate() {
  // A material set by the scene wins; the renderer search only fills the gap.
  if (!mat) {
    // The shipped button draws its face on a child.
    if (auto* renderer = gameObject().GetComponentInChildren<engine::Renderer>()) mat = renderer->Material();
  }
  SetGlow(kIdleGlow);
}

void NitroButton::OnTouchDown(const engine::Vector2& position) {
  MultiTouchButton::OnTouchDown(position);
  SetGlow(kPressedGlow);
}

void NitroButton::OnTouchUp() { SetGlow(kIdleGlow); }

void NitroButton::SetGlow(float amplification) {
  // The button may have found no material, in which case touches still work and only the glow is
  // skipped.
  if (mat) mat->SetFloat("_ColorAmp", amplification);
}

void NitroButton::DeclareType() {
  engine::Reflect<NitroButton>("NitroButton").Base<MultiTouchButton>().Field("mat", &NitroButton::mat);
}
