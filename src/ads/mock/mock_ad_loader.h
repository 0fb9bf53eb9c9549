#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/schedule/routine.h"

// Pretends to load ads: each load answers after a delay of real time with the configured result.
class MockAdLoader : public engine::Behaviour {
 public:
  using Callback = std::function<void(const std::string& id, bool result)>;

  float mockAdLoadDelay = 3.0f;
  bool mockAdRequestResult = true;

  // A second load of an id still loading is refused with a warning; its callback never runs.
  void FetchAd(const std::string& id, Callback callback);
  bool IsWaitingForAd(const std::string& id) const;
  static std::string GetTag() { return "[MockAdLoader]"; }

 private:
  engine::Routine Load(std::string id, Callback callback);

  std::vector<std::string> requestedAds_;
};
