/*
 * Supplies the rating prompt's settings, from the project parameters or from a feed that replaces
 * them, and drops the feed when global state is reset.
 */
#include "services/rater/rater_settings_source.h"

#include "ads/parameters/parameter_manager.h"
#include "platform/base/global_state.h"

namespace Vexlo::Rater::Controller {
namespace {

std::function<RaterSettingsSource::Settings()>& Fed() {
  // Built on first use, so feeding works even during static initialisation.
  static std::function<RaterSettingsSource::Settings()> source;
  return source;
}

bool IsRaterKey(const std::string& key) { return key.starts_with("apprater_"); }

}  // namespace

RaterSettingsSource::Settings RaterSettingsSource::Load() {
  if (!Fed()) return ParameterManager::Instance().GetAll(IsRaterKey);
  Settings settings;
  for (auto& [key, value] : Fed()()) {
    // Fed keys pass the same filter as project parameters.
    if (IsRaterKey(key)) settings.emplace(key, value);
  }
  return settings;
}

void RaterSettingsSource::Feed(std::function<Settings()> source) { Fed() = std::move(source); }

namespace {
const engine::GlobalState::SignUp reset([] { RaterSettingsSource::Feed(nullptr); });
}  // namespace

}  // namespace Vexlo::Rater::Controller
