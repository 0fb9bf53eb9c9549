/*
 * Keeps the one current RenderSettings and fills it from a scene's JSON. Apply resets it, then
 * passes each key through Read, which looks the key up and calls the ReadField overload for the
 * field's type. Problems go to SettingsContext, which logs them as warnings with the source name.
 */
#include "platform/render/render_settings.h"

#include "platform/base/global_state.h"
#include "platform/base/log.h"

namespace engine {
namespace {

class SettingsContext : public LoadContext {
 public:
  explicit SettingsContext(std::string source) : source_(std::move(source)) {}
  std::string_view Source() const override { return source_; }
  void Error(std::string message) override { Log::Warning(Str("[RenderSettings] ", source_, ": ", message)); }
  GameObject* ResolveObject(std::string_view) override { return nullptr; }

 private:
  std::string source_;
};

template <typename T>
void Read(const Json& settings, const char* key, T& value, SettingsContext& context) {
  auto it = settings.find(key);
  if (it == settings.end()) return;
  // Reads into a copy, so a failed read that has already changed part of the value leaves the
  // setting as it was.
  T read = value;
  if (ReadField(*it, read, context))
    value = read;
  else
    context.Error(std::string("\"") + key + "\" has the wrong type");
}

}  // namespace

RenderSettings& RenderSettings::Current() {
  static RenderSettings settings;
  return settings;
}

void RenderSettings::Apply(const Json& settings, const std::string& source) {
  RenderSettings& current = Current();
  // The reset comes before the object check, so settings that are null or not an object still
  // clear the previous scene's values.
  current = RenderSettings{};
  if (!settings.is_object()) return;
  SettingsContext context(source);
  Read(settings, "ambientLight", current.ambientLight, context);
  Read(settings, "skybox", current.skybox, context);
  Read(settings, "fog", current.fog, context);
  Read(settings, "fogColor", current.fogColor, context);
  Read(settings, "fogDensity", current.fogDensity, context);
  Read(settings, "fogStartDistance", current.fogStartDistance, context);
  Read(settings, "fogEndDistance", current.fogEndDistance, context);
  Read(settings, "fogMode", current.fogMode, context);
}

namespace {
const GlobalState::SignUp reset([] {
  RenderSettings::Current() = RenderSettings{};
});
}  // namespace

}  // namespace engine
