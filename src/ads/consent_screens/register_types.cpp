/*
 * Enters the consent screens' types in the type registry, after the interface types that they use
 * as bases and in their fields.
 */
#include "ads/consent_screens/register_types.h"

#include "ads/consent_screens/age_tag_window_example.h"
#include "ads/consent_screens/privacy_closed_test.h"
#include "ads/consent_screens/privacy_policy.h"
#include "ads/consent_screens/stoppable_scroll.h"
#include "platform/ui/register_types.h"

void RegisterConsentScreenTypes() {
  engine::RegisterUiTypes();
  AgeTagWindowExample::DeclareType();
  StoppableScroll::DeclareType();
  PrivacyPolicy::DeclareType();
  Test::DeclareType();
}
