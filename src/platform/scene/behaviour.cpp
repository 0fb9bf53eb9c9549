/*
 * Resolves method names through the behaviour's reflected type and hands the resulting calls and
 * routines to the main CallScheduler and RoutineRunner. Both receive the behaviour's pointer,
 * which later serves as the key to cancel, stop or query, and its LifeToken(). Changes of the
 * enabled flag are passed on to the World.
 */
#include "platform/scene/behaviour.h"

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/schedule/call_scheduler.h"
#include "platform/schedule/routine_runner.h"

namespace engine {
namespace {

// Used for log text only; a type that is not registered shows its typeid name, whose spelling
// depends on the compiler.
std::string TypeNameOf(const Component& component) {
  const TypeInfo* type = component.Type();
  return type ? type->Name() : std::string(typeid(component).name());
}

// The name must exist and be of the wanted kind: a routine method asked for as a plain call is
// reported as missing, and the other way round.
const MethodInfo* FindCallable(const Behaviour& behaviour, std::string_view method,
                               bool wantRoutine) {
  const TypeInfo* type = behaviour.Type();
  const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
  if (!info || (wantRoutine ? !info->routine : !info->call)) {
    Log::Error(Str("[Invoke] ", TypeNameOf(behaviour), " has no ",
                   wantRoutine ? "routine" : "method", " named \"", method, "\"",
                   behaviour.HasOwner() ? " (object " + behaviour.gameObject().Name() + ")" : ""));
    return nullptr;
  }
  return info;
}

}  // namespace

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an owner only the flag is stored. Setting the value it already has returns earlier, so
  // the world hears of real changes only.
  if (HasOwner()) World::Get().RefreshEnabled(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
  // HasOwner() has to come before gameObject(), which dereferences the owner pointer.
  return enabled_ && HasOwner() && gameObject().ActiveInHierarchy() && !IsDestroyed();
}

void Behaviour::Invoke(std::string_view method, float delay) {
  const MethodInfo* info = FindCallable(*this, method, false);
  // The lookup comes first, so a wrong name is logged even on a destroyed behaviour.
  if (!info || IsDestroyed()) return;
  // A copy of the call: registering the type again replaces its method table.
  CallScheduler::Main().Schedule(this, LifeToken(), std::string(method),
                                 [this, call = info->call] { call(*this); }, delay);
}

void Behaviour::InvokeRepeating(std::string_view method, float delay, float rate) {
  const MethodInfo* info = FindCallable(*this, method, false);
  if (!info || IsDestroyed()) return;
  // The lambda holds a bare `this`, which does not keep the behaviour alive; LifeToken() goes
  // along to tie the call to its life.
  CallScheduler::Main().Schedule(this, LifeToken(), std::string(method),
                                 [this, call = info->call] { call(*this); }, delay, rate);
}

void Behaviour::CancelInvoke(std::string_view method) { CallScheduler::Main().Cancel(this, method); }
void Behaviour::CancelInvoke() { CallScheduler::Main().CancelAll(this); }

bool Behaviour::IsInvoking(std::string_view method) const {
  return CallScheduler::Main().IsPending(this, method);
}

bool Behaviour::IsInvoking() const { return CallScheduler::Main().IsPending(this); }

uint64_t Behaviour::StartRoutine(std::string_view method) {
  const MethodInfo* info = FindCallable(*this, method, true);
  if (!info) return 0;
  // The std::string argument selects the overload below. The routine object is made before that
  // overload checks for an inactive owner, and is dropped if the check fails.
  return StartRoutine(std::string(method), info->routine(*this));
}

uint64_t Behaviour::StartRoutine(std::string name, Routine routine) {
  if (IsDestroyed()) return 0;
  // Only the object's activity counts here, not enabled_, so a disabled behaviour on an active
  // object can still start routines. One without an owner passes too.
  if (HasOwner() && !gameObject().ActiveInHierarchy()) {
    Log::Warning(Str("[Routine] \"", name, "\" not started: object ", gameObject().Name(),
                     " is inactive"));
    return 0;
  }
  return RoutineRunner::Main().Start(this, LifeToken(), std::move(name), std::move(routine));
}

void Behaviour::StopRoutine(std::string_view name) { RoutineRunner::Main().Stop(this, name); }
void Behaviour::StopRoutine(uint64_t id) { RoutineRunner::Main().Stop(id); }
void Behaviour::StopAllRoutines() { RoutineRunner::Main().StopAll(this); }

void Behaviour::DeclareType() {
  // Bound to the member itself, so a value written through this field does not go through
  // SetEnabled and its RefreshEnabled.
  Reflect<Behaviour>("Behaviour").Base<Component>().Field("enabled", &Behaviour::enabled_);
}

}  // namespace engine
