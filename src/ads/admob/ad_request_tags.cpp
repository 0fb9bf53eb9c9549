/*
 * Turns the targeting state held by AdHelper into an ad request, logging each tag it adds. The
 * state is read anew on every call, so a change affects only requests built afterwards.
 */
#include "ads/admob/ad_request_tags.h"

#include <optional>
#include <string>

#include "ads/targeting/ad_content_filtering.h"
#include "ads/targeting/ad_helper.h"
#include "platform/base/log.h"

engine::AdRequest BuildTaggedAdRequest(const AdRequestLines& lines) {
  engine::AdRequestBuilder builder;
  if (AdHelper::testModeEnabled) {
    for (const std::string& device : AdHelper::testDevices) builder.AddTestDevice(device);
  }
  const AdContentFiltering filtering = AdHelper::AdContentFilteringVal();
  if (filtering != AdContentFiltering::None) {
    const std::string value = AdContentFilteringName(filtering);
    builder.AddExtra("max_ad_content_rating", value);
    engine::Log::Info(lines.contentRating + value);
  }
  if (const std::optional<bool> childDirected = AdHelper::GetTagForChildDirectedTreatmentVal()) {
    builder.TagForChildDirectedTreatment(*childDirected);
    engine::Log::Info(std::string(lines.childDirected) + (*childDirected ? "True" : "False"));
  }
  // Unset counts as false, and false adds nothing. The child-directed tag above differs: an
  // explicit false is still sent, and only an unset value is left out.
  if (AdHelper::Gettag_for_under_age_of_consentVal().value_or(false)) {
    builder.AddExtra("tag_for_under_age_of_consent", "true");
    engine::Log::Info(lines.underAge);
  }
  return builder.Build();
}
