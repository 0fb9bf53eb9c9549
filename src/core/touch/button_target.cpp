#include "core/touch/button_target.h"

#include "core/extensions/type_name.h"
#include "platform/base/log.h"
#include "platform/scene/game_object.h"

void ButtonTarget::Call(const engine::Behaviour& button, const engine::Ref<engine::Behaviour>& control,
                        const std::string& methodToCall) {
  engine::Behaviour* target = control.Get();
  if (!target) {
    const engine::TypeInfo* type = button.Type();
    engine::Log::Error(engine::Str("[Button] ", type ? type->Name() : DemangledTypeName(typeid(button)),
                                   " on ", button.HasOwner() ? button.gameObject().Name() : "?",
                                   " has no target for \"", methodToCall, "\""));
    return;
  }
  target->Invoke(methodToCall, 0.0f);
}
