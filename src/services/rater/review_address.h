#pragma once
#include <string>

namespace Vexlo::Rater::Standard {

// Whether the review address may be opened: only a store page ("market:") or a secure web page
// ("https:"), since the address may come from a downloaded document.
bool IsAllowedReviewAddress(const std::string& url);

}  // namespace Vexlo::Rater::Standard
