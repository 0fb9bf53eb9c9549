#pragma once
#include <chrono>
#include <cstddef>

namespace engine {

// Limits of every web request started after they are set. A server that accepts and then says
// nothing must not hold a download (and the start-up waiting on it) for long. A time-out of 0 is
// no limit at all, so leave them above 0 outside of tests.
struct WebRequestSettings {
  std::chrono::milliseconds connectTimeout{10000};
  std::chrono::milliseconds totalTimeout{20000};
  // Bodies of the documents we fetch are a few kilobytes; this only stops a runaway response.
  size_t maxBodyBytes = 8 * 1024 * 1024;
};

// Redirects followed before a request fails.
inline constexpr long kMaxWebRedirects = 10;

}  // namespace engine
