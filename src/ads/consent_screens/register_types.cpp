#include "ads/consent_screens/register_types.h"

#include "ads/consent_screens/age_tag_window_example.h"
#include "ads/consent_screens/privacy_closed_test.h"
#include "ads/consent_screens/privacy_policy.h"
#include "ads/consent_screens/stoppable_scroll.h"
#include "platform/reflect/type_registry.h"
#include "platform/ui/register_types.h"
#include "platform/ui/ui_dropdown.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_scrollbar.h"

void RegisterConsentScreenTypes() {
  engine::RegisterUiTypes();
  using engine::Reflect;
  Reflect<AgeTagWindowExample>("AgeTagWindowExample")
      .Base<engine::Behaviour>()
      .Field("day", &AgeTagWindowExample::day)
      .Field("month", &AgeTagWindowExample::month)
      .Field("year", &AgeTagWindowExample::year)
      .Field("parent", &AgeTagWindowExample::parent)
      .Field("firstText", &AgeTagWindowExample::firstText)
      .Field("errorText", &AgeTagWindowExample::errorText)
      .Field("error", &AgeTagWindowExample::error)
      .Field("policyUrl", &AgeTagWindowExample::policyUrl)
      .Method("Show", &AgeTagWindowExample::Show)
      .Method("Hide", &AgeTagWindowExample::Hide)
      .Method("SetAge", &AgeTagWindowExample::SetAge)
      .Method("PrivacyPolicy", &AgeTagWindowExample::PrivacyPolicy);
  Reflect<StoppableScroll>("StoppableScroll").Base<engine::UiScrollView>();
  Reflect<PrivacyPolicy>("PrivacyPolicy")
      .Base<engine::Behaviour>()
      .Field("persistent", &PrivacyPolicy::persistent)
      .Field("textErrorConnection", &PrivacyPolicy::textErrorConnection)
      .Field("textErrorUnexpected", &PrivacyPolicy::textErrorUnexpected)
      .Field("url", &PrivacyPolicy::url)
      .Field("connectivityUrl", &PrivacyPolicy::connectivityUrl)
      .Field("prefsMarker", &PrivacyPolicy::prefsMarker)
      .Field("initialTextObject", &PrivacyPolicy::initialTextObject)
      .Field("errorTextObject", &PrivacyPolicy::errorTextObject)
      .Field("startButton", &PrivacyPolicy::startButton)
      .Field("progressBar", &PrivacyPolicy::progressBar)
      .Field("contentRect", &PrivacyPolicy::contentRect)
      .Field("stoppableScroll", &PrivacyPolicy::stoppableScroll)
      .Field("paragraphTemplate", &PrivacyPolicy::paragraphTemplate)
      .Field("scroll", &PrivacyPolicy::scroll)
      .Field("eventSystem", &PrivacyPolicy::eventSystem)
      .Field("currentMin", &PrivacyPolicy::currentMin)
      .Field("currentMax", &PrivacyPolicy::currentMax)
      .Method("Active", &PrivacyPolicy::Active)
      .Method("Show", &PrivacyPolicy::Show)
      .Method("Close", &PrivacyPolicy::Close);
  Reflect<Test>("Test").Base<engine::Behaviour>().Field("brik", &Test::brik);
}
