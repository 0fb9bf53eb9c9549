#include "services/rater/rater_settings_source.h"

namespace Vexlo::Rater::Controller {
namespace {

std::function<RaterSettingsSource::Settings()>& Source() {
  static std::function<RaterSettingsSource::Settings()> source;
  return source;
}

}  // namespace

RaterSettingsSource::Settings RaterSettingsSource::Load() {
  Settings settings;
  if (!Source()) return settings;
  for (auto& [key, value] : Source()()) {
    if (key.starts_with("apprater_")) settings.emplace(key, value);
  }
  return settings;
}

void RaterSettingsSource::Feed(std::function<Settings()> source) { Source() = std::move(source); }

}  // namespace Vexlo::Rater::Controller
