/*
 * Keeps one table of layer names, indexed by layer number, and turns names into numbers and bit
 * masks by searching it. A sign-up with GlobalState puts the default names back.
 */
#include "platform/scene/layers.h"

#include <array>

#include "platform/base/global_state.h"
#include "platform/base/log.h"

namespace engine {
namespace {

std::array<std::string, Layers::kCount> DefaultNames() {
  std::array<std::string, Layers::kCount> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = DefaultNames();
  return names;
}

}  // namespace

void Layers::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) return;
  Names()[layer] = std::move(name);
}

const std::string& Layers::Name(int layer) {
  // Static, so that the returned reference outlives the call.
  static const std::string none;
  if (layer < 0 || layer >= kCount) return none;
  return Names()[layer];
}

int Layers::FromName(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them, 3
  // by default.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i) {
    if (Names()[i] == name) return i;
  }
  return -1;
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    const int layer = FromName(name);
    if (layer < 0) {
      Log::Warning(Str("[Layers] Unknown layer name \"", name, "\""));
      continue;
    }
    // "Default" (0) and "UI" (5) give 1 | 32 = 33.
    mask |= 1u << layer;
  }
  return mask;
}

void Layers::ResetToDefaults() { Names() = DefaultNames(); }

namespace {
const GlobalState::SignUp reset([] {
  Layers::ResetToDefaults();
});
}  // namespace

}  // namespace engine
