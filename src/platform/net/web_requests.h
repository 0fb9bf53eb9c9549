#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/net/web_request.h"
#include "platform/net/web_request_settings.h"

namespace engine {

// Web GET requests on libcurl's multi interface, without a thread of our own: the main loop
// calls Poll() once a frame, which moves every transfer on without waiting.
//
// Only http and https are fetched, redirects included (at most kMaxWebRedirects). A status of
// 400 or above, a body over the size cap, a malformed address and every transport failure end
// the request with an error text and no body. Loopback addresses never go through a proxy.
class WebRequests {
 public:
  // Starts a GET. A malformed or non-http(s) address gives a request that is already done, with
  // its error.
  static std::shared_ptr<WebRequest> Get(const std::string& url);
  // The same with a tighter body cap than the settings' (the smaller of the two applies).
  static std::shared_ptr<WebRequest> Get(const std::string& url, size_t maxBodyBytes);
  // Advances every running request; finished ones get their result. Main thread only.
  static void Poll();

  // Applies to requests started afterwards.
  static const WebRequestSettings& Settings();
  static void SetSettings(const WebRequestSettings& settings);

  static size_t RunningCount();
  // Ends every running request with an error and lets libcurl go (at exit, or between tests).
  static void Shutdown();
};

}  // namespace engine
