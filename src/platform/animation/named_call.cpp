/*
 * Binds a method name to a behaviour or an object now and calls it later if that receiver still
 * lives. Both On() forms look the name up through reflected types, log a failure, and otherwise
 * fill a closure and a life token; operator() tests the token before the closure runs. A
 * behaviour's method is resolved once, while an object's components are searched again at each
 * call.
 */
#include "platform/animation/named_call.h"

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace engine {
namespace {

// Null when the type is unregistered, lacks the method or has it without a callable, so callers
// need one test.
const MethodInfo* FindCall(const Component& component, const std::string& method) {
  const TypeInfo* type = component.Type();
  const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
  return info && info->call ? info : nullptr;
}

}  // namespace

NamedCall NamedCall::On(Behaviour& behaviour, const std::string& method, const char* logTag) {
  NamedCall call;
  const MethodInfo* info = FindCall(behaviour, method);
  if (!info) {
    const TypeInfo* type = behaviour.Type();
    Log::Error(Str(logTag, " ", type ? type->Name() : std::string("an unregistered type"),
                   " has no method named \"", method, "\""));
    return call;
  }
  // The closure keeps a bare pointer, which is used only after operator() has found the token
  // alive.
  Behaviour* target = &behaviour;
  call.life_ = behaviour.LifeToken();
  call.call_ = [target, info] { info->call(*target); };
  return call;
}

NamedCall NamedCall::On(GameObject& object, const std::string& method, const char* logTag) {
  NamedCall call;
  bool found = false;
  for (const auto& component : object.Components()) {
    if (FindCall(*component, method)) found = true;
  }
  if (!found) {
    Log::Error(
        Str(logTag, " No component of object ", object.Name(), " has a method named \"", method, "\""));
    return call;
  }
  Ref<GameObject> target(&object);
  call.life_ = object.LifeToken();
  call.call_ = [target, method] {
    GameObject* receiver = target.Get();
    if (!receiver) return;
    // Components added or removed by a call do not disturb the others.
    const auto components = receiver->Components();
    for (const auto& component : components) {
      // An earlier call in this loop may destroy a component that the copied list still holds.
      if (component->IsDestroyed()) continue;
      if (const MethodInfo* info = FindCall(*component, method)) info->call(*component);
    }
  };
  return call;
}

void NamedCall::operator()() const {
  if (!call_ || life_.expired()) return;
  call_();
}

}  // namespace engine
