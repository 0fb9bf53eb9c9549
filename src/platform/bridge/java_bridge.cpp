/*
 * Keeps the bridge the process uses and hands out references to it. It is made on the first
 * request, replaced through Install and dropped on reset, after which the next request builds a
 * new desktop one. There is also a bridge that refuses every call.
 */
#include "platform/bridge/java_bridge.h"

#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/bridge/desktop_plugins.h"

namespace engine {
namespace {

// A static inside a function is made on first use, so static initialisers may reach it in any
// order.
std::shared_ptr<JavaBridge>& Installed() {
  static std::shared_ptr<JavaBridge> bridge;
  return bridge;
}

class Unloaded final : public JavaBridge {
 public:
  bool IsLoaded() const override { return false; }
  bool HasClass(const std::string&) const override { return false; }

  std::optional<JavaValue> CallStatic(const std::string& className, const std::string& method,
                                      const std::vector<JavaValue>&, JavaType) override {
    Log::Error(Str("[JavaBridge] Class not found: ", className, " (no Java binding loaded; ",
                   method, " not called)"));
    return std::nullopt;
  }

  std::shared_ptr<JavaObject> NewObject(const std::string& className) override {
    Log::Error(Str("[JavaBridge] Class not found: ", className, " (no Java binding loaded)"));
    return nullptr;
  }
};

}  // namespace

JavaBridge& JavaBridge::Current() {
  std::shared_ptr<JavaBridge>& bridge = Installed();
  if (!bridge) bridge = CreateDesktopJavaBridge(DefaultDesktopPluginSettings());
  return *bridge;
}

// Releases this holder's share of the old bridge. A reference taken from Current() must not be
// used after this unless something else still owns that bridge.
void JavaBridge::Install(std::shared_ptr<JavaBridge> bridge) { Installed() = std::move(bridge); }

std::shared_ptr<JavaBridge> UnloadedJavaBridge() { return std::make_shared<Unloaded>(); }

namespace {
const GlobalState::SignUp reset([] {
  JavaBridge::Install(nullptr);
});
}  // namespace

}  // namespace engine
