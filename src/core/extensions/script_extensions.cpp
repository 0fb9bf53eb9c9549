#include "core/extensions/script_extensions.h"

#include "core/extensions/type_name.h"
#include "platform/base/log.h"
#include "platform/scene/game_object.h"

void ScriptExtensions::Reinvoke(engine::Behaviour* behaviour, std::string_view methodName,
                                float delay) {
  if (!behaviour) {
    ReportMissingBehaviour("Reinvoke");
    return;
  }
  behaviour->CancelInvoke(methodName);
  behaviour->Invoke(methodName, delay);
}

uint64_t ScriptExtensions::RestartRoutine(engine::Behaviour* behaviour, std::string_view methodName) {
  if (!behaviour) {
    ReportMissingBehaviour("RestartRoutine");
    return 0;
  }
  behaviour->StopRoutine(methodName);
  return behaviour->StartRoutine(methodName);
}

void ScriptExtensions::ReportMissingBehaviour(const char* operation) {
  engine::Log::Error(engine::Str("[ScriptExtensions] ", operation, ": no behaviour given"));
}

void ScriptExtensions::ReportUnknownTask(const engine::Behaviour& behaviour, const char* operation) {
  const engine::TypeInfo* type = behaviour.Type();
  const std::string typeName = type ? type->Name() : DemangledTypeName(typeid(behaviour));
  engine::Log::Error(engine::Str("[ScriptExtensions] ", operation, ": ", typeName,
                                 type ? " has no registered method for this task"
                                      : " is not a registered type",
                                 behaviour.HasOwner() ? " (object " + behaviour.gameObject().Name() + ")"
                                                      : std::string()));
}
