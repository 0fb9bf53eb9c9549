/*
 * Turns a tank's fuel into material values that draw a segmented bar. SetTarget runs the setup in
 * a fixed order: materials are collected, the tank count sizes the bars and texture tiling, and
 * then the fill is written. Refresh is the per-frame step; it moves currentFill towards the
 * target's fill and picks the glow. SetProgress is the one place that converts a fill share to a
 * bar position, and it relies on the sizes that SetTanks computed.
 */
#include "racing/hud/nitro_display.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/time/game_time.h"
#include "racing/vehicle/nitro.h"

namespace {

constexpr float kFillFollowRate = 3.0f;
constexpr float kFullShare = 0.99f;

std::string FormatScale(const engine::Vector2& v) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(1);
  out << "(" << v.x << ", " << v.y << ")";
  return out.str();
}

}  // namespace

void NitroDisplay::OnCreate() { scale = 2.0f * transform().LocalScale().x; }

void NitroDisplay::CollectMaterials() {
  // Materials given by the scene or collected by an earlier call are kept, so a change of target
  // adds no duplicates.
  if (!barMats.empty()) return;
  for (const auto& bar : bars) {
    if (!bar) continue;
    if (auto* renderer = bar->GetComponent<engine::Renderer>()) barMats.push_back(renderer->Material());
  }
}

float NitroDisplay::TargetFill() const {
  // A capacity of zero or less would make the division meaningless. The casts below matter too,
  // since integer division would turn each partial fill into 0.
  if (!target || target->maxTicks <= 0) return 0.0f;
  return static_cast<float>(target->ticks) / static_cast<float>(target->maxTicks);
}

void NitroDisplay::SetTarget(Nitro* nitro) {
  target.Reset(nitro);
  InitForTarget();
  // Written straight to the tank's level, so a new target does not ease in from the old one's
  // fill. It needs the sizes InitForTarget has just set.
  SetProgress(TargetFill());
}

void NitroDisplay::InitForTarget() {
  CollectMaterials();
  tankCount = target ? target->TankCount() : 0;
  if (tankCount == 1) {
    scale = singleTankScale;
    tankPadding = 0.0f;
  }
  SetTanks();
}

void NitroDisplay::SetTanks() {
  tankCount = target ? target->TankCount() : tankCount;
  const float count = static_cast<float>(tankCount);
  // A car without tanks gets a bar of no width; its material values must stay finite.
  const float divisor = static_cast<float>(std::max(tankCount, 1));
  for (const auto& bar : bars) {
    if (!bar) continue;
    engine::Transform& t = bar->transform();
    const engine::Vector3 s = t.LocalScale();
    // The width is derived from the height, not from the old width, so repeated calls do not
    // compound. With a height of 2 and three tanks the width becomes 6 and the y position 3.
    t.SetLocalScale(engine::Vector3(s.y * count, s.y, s.z));
    engine::Vector3 p = t.LocalPosition();
    p.y = s.y * count * 0.5f;
    t.SetLocalPosition(p);
  }
  for (const auto& material : barMats) {
    if (!material) continue;
    // The shader value shrinks as tanks are added: a scale of 2 gives 2 for one tank and 1 for
    // two.
    material->SetFloat("_Scale", scale != 0.0f ? 4.0f / scale / divisor : 0.0f);
    engine::Vector2 texScale = material->MainTextureScale();
    texScale.x = count;
    material->SetMainTextureScale(texScale);
    engine::Log::Info(engine::Str("Setting mat: ", material->Name(), " ", tankCount, " ", FormatScale(texScale)));
  }
  tankWidth = 1.0f - 2.0f * tankPadding;
  // Each gap between tanks is two paddings wide, and only the leading outer padding is counted.
  // Two tanks with a padding of 0.1 are 0.8 wide each, so the size is 0.1 + 1.6 + 0.2 = 1.9.
  barSize = tankPadding + tankWidth * static_cast<float>(tankCount) +
            2.0f * tankPadding * static_cast<float>(std::max(tankCount - 1, 0));
}

void NitroDisplay::SetProgress(float p) {
  currentFill = p;
  // Number of tanks filled completely; each one adds a gap that the fill has to jump over.
  const float k = std::floor(static_cast<float>(tankCount) * p);
  float value = 0.0f;
  if (tankCount > 0 && barSize > 0.0f) {
    // With two tanks, a padding of 0.1 and p at 0.5, k is 1 and the value is (0.2 + 0.1 + 0.8) /
    // 1.9, about 0.58, the left edge of the second tank.
    value = (k * 2.0f * tankPadding + tankPadding + tankWidth * static_cast<float>(tankCount) * p) / barSize;
  }
  if (!std::isfinite(value)) value = 0.0f;
  for (const auto& material : barMats) {
    if (material) material->SetFloat("_Progress", value);
  }
}

void NitroDisplay::Refresh() {
  const float fill = TargetFill();
  // Closes a share of the remaining distance: 6 % in a frame of 0.02 s. The clamp keeps a frame
  // longer than a third of a second from overshooting.
  SetProgress(currentFill + (fill - currentFill) * std::clamp(kFillFollowRate * engine::Time::DeltaTime(), 0.0f, 1.0f));
  float glow = 1.0f;
  if (target && target->on) {
    glow = burningGlow;
  } else if (fill > kFullShare) {
    // Swings between 1.0 and 1.2. The test uses the tank's real fill, so the pulse can begin while
    // the bar is still easing up.
    glow = (std::sin(engine::Time::GameTime() * 10.0f) + 1.0f) / 10.0f + 1.0f;
  }
  const float segments = static_cast<float>(tankCount);
  for (const auto& material : barMats) {
    if (!material || !material->HasProperty("_ColorAmp")) continue;
    material->SetFloat("_ColorAmp", glow);
    engine::Vector2 texScale = material->MainTextureScale();
    texScale.x = segments;
    material->SetMainTextureScale(texScale);
  }
}

void NitroDisplay::DeclareType() {
  engine::Reflect<NitroDisplay>("NitroDisplay")
      .Base<engine::Behaviour>()
      .Field("bars", &NitroDisplay::bars)
      .Field("barMats", &NitroDisplay::barMats)
      .Field("tankPadding", &NitroDisplay::tankPadding)
      .Field("mat", &NitroDisplay::mat)
      .Field("icon", &NitroDisplay::icon);
}
