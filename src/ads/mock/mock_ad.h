#pragma once
#include <memory>
#include <string>

#include "platform/scene/behaviour.h"

class MockAdSetter;

// The full-screen fake ad, drawn with the debug GUI over everything else until one of its
// buttons closes it: one button for an interstitial, Success and Failure for a rewarded video.
class MockAd : public engine::Behaviour {
 public:
  std::string adId;
  bool isRewarded = false;
  std::weak_ptr<MockAdSetter> setter;

  // Drawn after every other behaviour's GUI of the frame, so that it covers them.
  void LateUpdate() override;

 private:
  void Close(bool result);
};
