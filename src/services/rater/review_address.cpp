/*
 * Checks a review address by its scheme, ignoring case, before it is opened.
 */
#include "services/rater/review_address.h"

#include <algorithm>
#include <cctype>

namespace Vexlo::Rater::Standard {

bool IsAllowedReviewAddress(const std::string& url) {
  const size_t colon = url.find(':');
  if (colon == std::string::npos || colon + 1 == url.size()) return false;
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (scheme == "https") return url.compare(colon, 3, "://") == 0 && url.size() > colon + 3;
  return scheme == "market";
}

}  // namespace Vexlo::Rater::Standard
