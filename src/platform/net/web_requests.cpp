/*
 * Runs GET requests on one libcurl multi handle, which the first start creates and Clear tears
 * down. Get checks the address and hands the request to the single runner, which keeps its
 * transfer in a map keyed by the easy handle. Poll then drops abandoned transfers, moves the rest
 * on and gives finished ones their result. Nothing here locks, so all calls belong on one thread.
 */
#include "platform/net/web_requests.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <optional>

#include "platform/base/log.h"
#include "platform/net/curl_transfer.h"
#include "platform/net/web_address.h"

namespace engine {

// Owns libcurl's multi handle and every running transfer.
class WebRequestRunner {
 public:
  static WebRequestRunner& Get() {
    static WebRequestRunner set;
    return set;
  }

  ~WebRequestRunner() { Clear("Cancelled: the program is ending"); }

  // Kept apart from the libcurl state, so the settings outlive a Clear.
  WebRequestSettings settings;

  void Start(const std::shared_ptr<WebRequest>& request, const WebRequestSettings& limits) {
    // Also true after a Clear, so a request started after a shutdown brings libcurl up again. Each
    // global init is paired with one global cleanup, here on failure or in Clear.
    if (!multi_) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      multi_ = curl_multi_init();
      if (!multi_) {
        curl_global_cleanup();
        request->Fail(0, "libcurl could not be started");
        return;
      }
    }
    std::unique_ptr<CurlTransfer> transfer = CurlTransfer::Create(request, limits);
    if (!transfer) {
      request->Fail(0, "libcurl could not start the request");
      return;
    }
    const CURLMcode result = curl_multi_add_handle(multi_, transfer->Handle());
    if (result != CURLM_OK) {
      transfer->Cancel(Str("libcurl refused the request: ", curl_multi_strerror(result)));
      return;
    }
    CURL* handle = transfer->Handle();
    transfers_.emplace(handle, std::move(transfer));
  }

  void Poll() {
    if (transfers_.empty()) return;
    for (auto it = transfers_.begin(); it != transfers_.end();) {
      if (it->second->Abandoned()) {
        // The handle leaves the multi handle before erasing destroys the transfer it came from.
        curl_multi_remove_handle(multi_, it->first);
        it = transfers_.erase(it);
      } else {
        ++it;
      }
    }
    int running = 0;
    const CURLMcode result = curl_multi_perform(multi_, &running);
    if (result != CURLM_OK) {
      Log::Error(Str("[WebRequest] libcurl failed: ", curl_multi_strerror(result)));
      // A failure of the multi handle itself ends every transfer, not just one; the next Start
      // makes a new handle.
      Clear(Str("libcurl failed: ", curl_multi_strerror(result)));
      return;
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      auto found = transfers_.find(message->easy_handle);
      if (found == transfers_.end()) continue;
      // The result is read before the handle is removed, because libcurl's message does not
      // survive curl_multi_remove_handle.
      found->second->Finish(message->data.result);
      curl_multi_remove_handle(multi_, found->first);
      transfers_.erase(found);
    }
  }

  size_t Count() const { return transfers_.size(); }

  void Clear(const std::string& reason) {
    for (auto& [handle, transfer] : transfers_) {
      curl_multi_remove_handle(multi_, handle);
      transfer->Cancel(reason);
    }
    // Transfers go first, then the multi handle, then libcurl's global state, since each depends
    // on the next. A second call finds nothing left to do.
    transfers_.clear();
    if (multi_) {
      curl_multi_cleanup(multi_);
      multi_ = nullptr;
      curl_global_cleanup();
    }
  }

 private:
  WebRequestRunner() = default;

  CURLM* multi_ = nullptr;
  std::map<CURL*, std::unique_ptr<CurlTransfer>> transfers_;
};

std::shared_ptr<WebRequest> WebRequests::Get(const std::string& url) {
  return Get(url, Settings().maxBodyBytes);
}

std::shared_ptr<WebRequest> WebRequests::Get(const std::string& url, size_t maxBodyBytes) {
  auto request = std::make_shared<WebRequest>(url);
  if (std::optional<std::string> problem = WebAddressProblem(url)) {
    request->Fail(0, *problem);
    return request;
  }
  WebRequestSettings limits = Settings();
  // With the default cap of 8 MiB, asking for 1 MiB gives 1 MiB and asking for 16 MiB still gives
  // 8 MiB.
  limits.maxBodyBytes = std::min(limits.maxBodyBytes, maxBodyBytes);
  WebRequestRunner::Get().Start(request, limits);
  return request;
}

void WebRequests::Poll() { WebRequestRunner::Get().Poll(); }

const WebRequestSettings& WebRequests::Settings() { return WebRequestRunner::Get().settings; }

void WebRequests::SetSettings(const WebRequestSettings& settings) {
  WebRequestRunner::Get().settings = settings;
}

size_t WebRequests::RunningCount() { return WebRequestRunner::Get().Count(); }

void WebRequests::Shutdown() {
  WebRequestRunner::Get().Clear("Cancelled: web requests were shut down");
}

}  // namespace engine
