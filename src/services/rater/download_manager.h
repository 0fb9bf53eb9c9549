#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/behaviour.h"

namespace Vexlo::Rater::Controller {

// A one-shot text download on its own persistent object, with a five-second budget of real time.
class DownloadManager : public engine::Behaviour {
 public:
  static void DeclareType();
  static constexpr const char* Tag = "[DownloadManager] ";
  static constexpr double kBudgetSeconds = 5.0;
  using Callback = std::function<void(const std::string&)>;

  // Calls exactly one of the two later (at once with "No internet" when the network is down):
  // the response text, or the error ("Timed out" after the budget).
  static void GetText(const std::string& url, Callback onSuccess, Callback onFailure);

 private:
  engine::Routine Download(std::string url, Callback onSuccess, Callback onFailure);
};

}  // namespace Vexlo::Rater::Controller
