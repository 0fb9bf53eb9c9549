#pragma once
#include <string>

#include "platform/schedule/async_operation.h"

namespace engine {

class CurlTransfer;
class WebRequestRunner;

// One HTTP GET, made by WebRequests::Get and advanced by WebRequests::Poll on the main thread.
// Dropping the last handle to a running request cancels it.
class WebRequest final : public AsyncOperation {
 public:
  explicit WebRequest(std::string url) : url_(std::move(url)) {}

  bool IsDone() const override { return done_; }
  // Share of the body received, when the server said how long it is; 1 once done.
  float Progress() const override { return done_ ? 1.0f : progress_; }

  const std::string& Url() const { return url_; }
  // Why the request failed; empty while it runs and after a success.
  const std::string& Error() const { return error_; }
  bool HasError() const { return !error_.empty(); }
  // The body of a successful response; empty after a failure.
  const std::string& Text() const { return text_; }
  // The final HTTP status, 0 when no response arrived.
  long ResponseCode() const { return responseCode_; }

 private:
  friend class CurlTransfer;
  friend class WebRequests;
  friend class WebRequestRunner;

  void SetProgress(float progress) { progress_ = progress; }
  void Succeed(long responseCode, std::string text);
  void Fail(long responseCode, std::string error);

  std::string url_;
  bool done_ = false;
  float progress_ = 0.0f;
  std::string error_;
  std::string text_;
  long responseCode_ = 0;
};

}  // namespace engine
