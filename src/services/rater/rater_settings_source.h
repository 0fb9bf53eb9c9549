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
  // Tests feed settings of their own instead of the project parameters; none goes back to them.
  static void Feed(std::function<Settings()> source);
};

}  // namespace Vexlo::Rater::Controller
