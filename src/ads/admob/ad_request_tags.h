#pragma once
#include "platform/adsdk/ad_request.h"

// The log lines a wrapper writes for the targeting it puts into a request.
struct AdRequestLines {
  const char* contentRating;
  const char* childDirected;
  const char* underAge;
};

// A request carrying the ads library's targeting: test devices in test mode, the content filter,
// the child-directed tag and the under-age-of-consent extra, each as the targeting state says.
engine::AdRequest BuildTaggedAdRequest(const AdRequestLines& lines);
