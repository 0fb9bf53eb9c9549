#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/reflect/type_registry.h"
#include "platform/scene/behaviour.h"

// Delayed, repeated and restartable calls on a behaviour, keyed by the method's name. A task is
// a pointer to a registered method of the behaviour; only its registered name is used, so
// scheduling, cancelling and testing by the same name meet whatever form they were given in.
// Delays count game time. A task whose method is not registered logs an error and does nothing.
class ScriptExtensions {
 public:
  template <typename C>
  using Task = void (C::*)();
  template <typename C>
  using RoutineTask = engine::Routine (C::*)();

  template <typename C>
  static void Invoke(engine::Behaviour* behaviour, Task<C> task, float delay) {
    const std::string name = NameOf(behaviour, task, "Invoke");
    if (behaviour && !name.empty()) behaviour->Invoke(name, delay);
  }
  // Cancels every pending call of that name first, so at most one stays pending.
  template <typename C>
  static void Reinvoke(engine::Behaviour* behaviour, Task<C> task, float delay) {
    const std::string name = NameOf(behaviour, task, "Reinvoke");
    if (behaviour && !name.empty()) Reinvoke(behaviour, name, delay);
  }
  static void Reinvoke(engine::Behaviour* behaviour, std::string_view methodName, float delay);
  template <typename C>
  static void CancelInvoke(engine::Behaviour* behaviour, Task<C> task) {
    const std::string name = NameOf(behaviour, task, "CancelInvoke");
    if (behaviour && !name.empty()) behaviour->CancelInvoke(name);
  }
  template <typename C>
  static bool IsInvoking(const engine::Behaviour* behaviour, Task<C> task) {
    const std::string name = NameOf(behaviour, task, "IsInvoking");
    return behaviour && !name.empty() && behaviour->IsInvoking(name);
  }
  template <typename C>
  static void InvokeRepeating(engine::Behaviour* behaviour, Task<C> task, float delay, float rate) {
    const std::string name = NameOf(behaviour, task, "InvokeRepeating");
    if (behaviour && !name.empty()) behaviour->InvokeRepeating(name, delay, rate);
  }
  template <typename C>
  static void ReinvokeRepeating(engine::Behaviour* behaviour, Task<C> task, float delay, float rate) {
    const std::string name = NameOf(behaviour, task, "ReinvokeRepeating");
    if (!behaviour || name.empty()) return;
    behaviour->CancelInvoke(name);
    behaviour->InvokeRepeating(name, delay, rate);
  }

  // Routine handles are the runner's ids; 0 when nothing was started.
  template <typename C>
  static uint64_t StartRoutine(engine::Behaviour* behaviour, RoutineTask<C> task) {
    const std::string name = NameOf(behaviour, task, "StartRoutine");
    return behaviour && !name.empty() ? behaviour->StartRoutine(name) : 0;
  }
  template <typename C>
  static void StopRoutine(engine::Behaviour* behaviour, RoutineTask<C> task) {
    const std::string name = NameOf(behaviour, task, "StopRoutine");
    if (behaviour && !name.empty()) behaviour->StopRoutine(name);
  }
  template <typename C>
  static uint64_t RestartRoutine(engine::Behaviour* behaviour, RoutineTask<C> task) {
    const std::string name = NameOf(behaviour, task, "RestartRoutine");
    return behaviour && !name.empty() ? RestartRoutine(behaviour, name) : 0;
  }
  static uint64_t RestartRoutine(engine::Behaviour* behaviour, std::string_view methodName);

 private:
  template <typename M>
  static std::string NameOf(const engine::Behaviour* behaviour, M method, const char* operation) {
    if (!behaviour) {
      ReportMissingBehaviour(operation);
      return {};
    }
    const engine::TypeInfo* type = behaviour->Type();
    const engine::MethodInfo* info = type ? type->FindMethod(engine::MethodId::Of(method)) : nullptr;
    if (info) return info->name;
    ReportUnknownTask(*behaviour, operation);
    return {};
  }
  static void ReportMissingBehaviour(const char* operation);
  static void ReportUnknownTask(const engine::Behaviour& behaviour, const char* operation);
};
