#include "frontend/startup/register_types.h"

#include "ads/consent_screens/age_tag_window_example.h"
#include "ads/consent_screens/privacy_policy.h"
#include "frontend/startup/loader.h"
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
  Reflect<Loader>("Loader")
      .Base<engine::Behaviour>()
      .Field("ageTagWindow", &Loader::ageTagWindow)
      .Field("privacyPolicy", &Loader::privacyPolicy)
      .Field("bar", &Loader::bar)
      .Field("loadingQuad", &Loader::loadingQuad)
      .Field("loadingSpeed", &Loader::loadingSpeed)
      .Field("readyWaitLimit", &Loader::readyWaitLimit)
      .Field("configWaitLimit", &Loader::configWaitLimit)
      .Method("AgeWindowClosed", &Loader::AgeWindowClosed)
      .Method("EntryClosed", &Loader::EntryClosed)
      .Method("Hide", &Loader::Hide)
      .Method("Autodestroy", &Loader::Autodestroy)
      .Routine("StartUp", &Loader::StartUp)
      .Routine("Load", &Loader::Load);
}
