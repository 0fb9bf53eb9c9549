#pragma once
#include <functional>
#include <map>
#include <string>

namespace Vexlo::Rater::Controller {

// The rating prompt's project settings: every project parameter whose key begins "apprater_".
class RaterSettingsSource {
 public:
  using Settings = std::map<std::string, std::string>;

  static Settings Load();
  // Where Load reads from; none gives no settings at all.
  static void Feed(std::function<Settings()> source);
};

}  // namespace Vexlo::Rater::Controller
