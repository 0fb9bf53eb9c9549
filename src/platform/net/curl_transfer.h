#pragma once
#include <curl/curl.h>

#include <memory>
#include <string>

#include "platform/net/web_request.h"
#include "platform/net/web_request_settings.h"

namespace engine {

// The libcurl side of one WebRequest: the easy handle with our limits, the body received so far
// and the mapping of the outcome onto the request's error or text.
class CurlTransfer {
 public:
  // None (logged) when libcurl refuses to make a handle.
  static std::unique_ptr<CurlTransfer> Create(std::shared_ptr<WebRequest> request,
                                              const WebRequestSettings& settings);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  CURL* Handle() const { return handle_; }
  // Nobody but us holds the request any more.
  bool Abandoned() const { return request_.use_count() == 1; }
  void Finish(CURLcode result);
  void Cancel(const std::string& reason);

 private:
  CurlTransfer(std::shared_ptr<WebRequest> request, CURL* handle, size_t maxBodyBytes);
  void Configure(const WebRequestSettings& settings);

  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static size_t OnHeader(char* data, size_t size, size_t count, void* self);
  static int OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);

  long ResponseCode() const;

  std::shared_ptr<WebRequest> request_;
  CURL* handle_;
  size_t maxBodyBytes_;
  std::string body_;
  std::string statusLine_;
  bool overCap_ = false;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
