#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One ad request as the ads SDK takes it; made with AdRequestBuilder.
struct AdRequest {
  std::vector<std::string> testDevices;
  std::map<std::string, std::string> extras;
  // None: the request says nothing about child-directed treatment.
  std::optional<bool> tagForChildDirectedTreatment;
};

class AdRequestBuilder {
 public:
  AdRequestBuilder& AddTestDevice(std::string deviceId);
  // A second value for the same key replaces the first.
  AdRequestBuilder& AddExtra(std::string key, std::string value);
  AdRequestBuilder& TagForChildDirectedTreatment(bool childDirected);
  AdRequest Build() const { return request_; }

 private:
  AdRequest request_;
};

}  // namespace engine
