/*
 * Checks an address with libcurl's URL parser and returns a message naming the problem, or nothing
 * when the address is acceptable. The checks run in order, parsing, scheme, then host, and the
 * first failure decides the message.
 */
#include "platform/net/web_address.h"

#include <curl/curl.h>

#include <memory>

#include "platform/base/log.h"

namespace engine {
namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::optional<std::string> Part(CURLU* url, CURLUPart part) {
  char* value = nullptr;
  // A missing part and a failed read look the same to the caller: no value.
  if (curl_url_get(url, part, &value, 0) != CURLUE_OK || !value) return std::nullopt;
  std::string text(value);
  // libcurl allocated the text, so it must be released with curl_free once copied.
  curl_free(value);
  return text;
}

}  // namespace

std::optional<std::string> WebAddressProblem(const std::string& url) {
  std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  if (!parsed) return std::string("Malformed address: out of memory");
  // No guessing of a scheme: "example.com/x" is not an address we were given on purpose.
  const CURLUcode result = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
  if (result != CURLUE_OK) {
    return Str("Malformed address \"", url, "\": ", curl_url_strerror(result));
  }
  const std::optional<std::string> scheme = Part(parsed.get(), CURLUPART_SCHEME);
  if (!scheme || (*scheme != "http" && *scheme != "https")) {
    return Str("Unsupported address scheme \"", scheme.value_or(""), "\" in \"", url,
               "\": only http and https are allowed");
  }
  const std::optional<std::string> host = Part(parsed.get(), CURLUPART_HOST);
  if (!host || host->empty()) return Str("Malformed address \"", url, "\": no host");
  return std::nullopt;
}

}  // namespace engine
