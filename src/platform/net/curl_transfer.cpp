#include "platform/net/curl_transfer.h"

#include <algorithm>
#include <cstdlib>

#include "platform/base/log.h"

namespace engine {
namespace {

// curl reads no_proxy from the environment only when the option is unset, so the user's list is
// kept and the loopback names and ranges are added: local traffic never goes through a proxy.
std::string NoProxyList() {
  const char* fromEnv = std::getenv("no_proxy");
  if (!fromEnv || !*fromEnv) fromEnv = std::getenv("NO_PROXY");
  std::string list = fromEnv ? fromEnv : "";
  if (list == "*") return list;
  if (!list.empty()) list += ",";
  return list + "localhost,127.0.0.0/8,::1";
}

std::string TrimLineEnd(std::string line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) {
    line.pop_back();
  }
  return line;
}

}  // namespace

std::unique_ptr<CurlTransfer> CurlTransfer::Create(std::shared_ptr<WebRequest> request,
                                                   const WebRequestSettings& settings) {
  CURL* handle = curl_easy_init();
  if (!handle) {
    Log::Error(Str("[WebRequest] libcurl could not start a request for ", request->Url()));
    return nullptr;
  }
  std::unique_ptr<CurlTransfer> transfer(
      new CurlTransfer(std::move(request), handle, settings.maxBodyBytes));
  transfer->Configure(settings);
  return transfer;
}

CurlTransfer::CurlTransfer(std::shared_ptr<WebRequest> request, CURL* handle, size_t maxBodyBytes)
    : request_(std::move(request)), handle_(handle), maxBodyBytes_(maxBodyBytes) {}

CurlTransfer::~CurlTransfer() { curl_easy_cleanup(handle_); }

void CurlTransfer::Configure(const WebRequestSettings& settings) {
  curl_easy_setopt(handle_, CURLOPT_URL, request_->Url().c_str());
  curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
  curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorBuffer_);
  // No signals: the resolver's time-outs must not touch the game's signal handling.
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxWebRedirects);
  curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(settings.connectTimeout.count()));
  curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.totalTimeout.count()));
  // Refuses a declared length over the cap before any byte; OnBody catches undeclared ones.
  curl_easy_setopt(handle_, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(settings.maxBodyBytes));
  curl_easy_setopt(handle_, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(handle_, CURLOPT_NOPROXY, NoProxyList().c_str());
  curl_easy_setopt(handle_, CURLOPT_USERAGENT, "velmo");
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
  curl_easy_setopt(handle_, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(handle_, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnProgress);
  curl_easy_setopt(handle_, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(handle_, CURLOPT_NOPROGRESS, 0L);
}

long CurlTransfer::ResponseCode() const {
  long code = 0;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &code);
  return code;
}

size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
  auto* transfer = static_cast<CurlTransfer*>(self);
  const size_t bytes = size * count;
  // The body of an error status is never handed out, so there is no point in receiving it.
  if (transfer->ResponseCode() >= 400) return 0;
  if (bytes > transfer->maxBodyBytes_ - transfer->body_.size()) {
    transfer->overCap_ = true;
    return 0;
  }
  transfer->body_.append(data, bytes);
  return bytes;
}

size_t CurlTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
  auto* transfer = static_cast<CurlTransfer*>(self);
  const size_t bytes = size * count;
  std::string line(data, bytes);
  // Each response of a redirect chain starts with its status line; the last one is the answer.
  if (line.rfind("HTTP/", 0) == 0) transfer->statusLine_ = TrimLineEnd(std::move(line));
  return bytes;
}

int CurlTransfer::OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<CurlTransfer*>(self);
  if (total > 0) {
    const double share = static_cast<double>(now) / static_cast<double>(total);
    transfer->request_->SetProgress(static_cast<float>(std::clamp(share, 0.0, 1.0)));
  }
  return 0;
}

void CurlTransfer::Finish(CURLcode result) {
  const long code = ResponseCode();
  if (code >= 400) {
    request_->Fail(code, statusLine_.empty() ? Str("HTTP error ", code) : statusLine_);
  } else if (overCap_ || result == CURLE_FILESIZE_EXCEEDED) {
    request_->Fail(code, Str("Response body is larger than the cap of ", maxBodyBytes_, " bytes"));
  } else if (result != CURLE_OK) {
    request_->Fail(code, errorBuffer_[0] ? std::string(errorBuffer_) : curl_easy_strerror(result));
  } else {
    request_->Succeed(code, std::move(body_));
  }
}

void CurlTransfer::Cancel(const std::string& reason) { request_->Fail(ResponseCode(), reason); }

}  // namespace engine
