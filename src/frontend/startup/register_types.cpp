#include "frontend/startup/register_types.h"

#include "frontend/startup/loading_bar.h"
#include "frontend/startup/loading_spinner.h"
#include "platform/reflect/type_registry.h"

void RegisterStartupTypes() {
  using engine::Reflect;
  Reflect<LoadingBar>("LoadingBar").Base<engine::Behaviour>().Field("tf", &LoadingBar::tf);
  Reflect<LoadingSpinner>("LoadingSpinner")
      .Base<engine::Behaviour>()
      .Field("spinners", &LoadingSpinner::spinners)
      .Field("speeds", &LoadingSpinner::speeds);
}
