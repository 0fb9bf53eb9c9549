/*
 * Converts ad content ratings to names and back. The reverse lookup compares the text with
 * AdContentFilteringName for each entry of kAll, so both directions share one set of names. A new
 * rating therefore needs a case in the switch and an entry in kAll.
 */
#include "ads/targeting/ad_content_filtering.h"

#include <cctype>

namespace {

constexpr AdContentFiltering kAll[] = {AdContentFiltering::None, AdContentFiltering::G,
                                       AdContentFiltering::PG, AdContentFiltering::T,
                                       AdContentFiltering::MA};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for negative values other than EOF, hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

const char* AdContentFilteringName(AdContentFiltering filtering) {
  switch (filtering) {
    case AdContentFiltering::G: return "G";
    case AdContentFiltering::PG: return "PG";
    case AdContentFiltering::T: return "T";
    case AdContentFiltering::MA: return "MA";
    // Leaves the switch for the shared return, which also covers values outside the enum.
    case AdContentFiltering::None: break;
  }
  return "None";
}

std::optional<AdContentFiltering> AdContentFilteringFromName(std::string_view name) {
  for (AdContentFiltering filtering : kAll) {
    if (EqualsIgnoringCase(name, AdContentFilteringName(filtering))) return filtering;
  }
  return std::nullopt;
}
