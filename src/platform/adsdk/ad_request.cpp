/*
 * Collects ad request options through chainable calls; Build returns a copy, so the builder can go
 * on to make further requests from the same options.
 */
#include "platform/adsdk/ad_request.h"

namespace engine {

AdRequestBuilder& AdRequestBuilder::AddTestDevice(std::string deviceId) {
  request_.testDevices.push_back(std::move(deviceId));
  return *this;
}

AdRequestBuilder& AdRequestBuilder::AddExtra(std::string key, std::string value) {
  request_.extras[std::move(key)] = std::move(value);
  return *this;
}

AdRequestBuilder& AdRequestBuilder::TagForChildDirectedTreatment(bool childDirected) {
  request_.tagForChildDirectedTreatment = childDirected;
  return *this;
}

}  // namespace engine
