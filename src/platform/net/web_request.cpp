/*
 * Stores how a request ended: both endings set the done flag and status, and leave either a body
 * or an error text.
 */
#include "platform/net/web_request.h"

namespace engine {

void WebRequest::Succeed(long responseCode, std::string text) {
  done_ = true;
  responseCode_ = responseCode;
  text_ = std::move(text);
  error_.clear();
}

void WebRequest::Fail(long responseCode, std::string error) {
  done_ = true;
  responseCode_ = responseCode;
  text_.clear();
  // HasError() looks for non-empty text, so a failure without a reason still needs some.
  error_ = error.empty() ? std::string("Request failed") : std::move(error);
}

}  // namespace engine
