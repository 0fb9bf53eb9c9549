/*
 * Holds the platform and the headless flag for the whole process, and maps platforms to and from
 * their lower-case names.
 */
#include "platform/base/runtime_platform.h"

#include "platform/base/global_state.h"

namespace engine {
namespace {
RuntimePlatform current = RuntimePlatform::Editor;
bool headless = false;
}  // namespace

RuntimePlatform Platform::Current() { return current; }
void Platform::Set(RuntimePlatform platform) { current = platform; }
bool Platform::IsHeadless() { return headless; }
void Platform::SetHeadless(bool value) { headless = value; }

std::optional<RuntimePlatform> Platform::FromName(std::string_view name) {
  // The match is exact, so "Android" with a capital gives none.
  if (name == "editor") return RuntimePlatform::Editor;
  if (name == "android") return RuntimePlatform::Android;
  if (name == "ios") return RuntimePlatform::IOS;
  return std::nullopt;
}

const char* Platform::Name(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Editor: return "editor";
    case RuntimePlatform::Android: return "android";
    case RuntimePlatform::IOS: return "ios";
  }
  return "?";
}

namespace {
// Gives GlobalState a function that restores both variables. Its values must stay equal to the
// initialisers above, or a reset would differ from a fresh start.
const GlobalState::SignUp reset([] {
  current = RuntimePlatform::Editor;
  headless = false;
});
}  // namespace

}  // namespace engine
