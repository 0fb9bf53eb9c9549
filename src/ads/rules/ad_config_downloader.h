#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "ads/parameters/ad_document_limits.h"

#include "ads/rules/ad_config.h"
#include "platform/scene/behaviour.h"
#include "platform/schedule/routine.h"

namespace engine {
class GameObject;
}

namespace Vexlo::Ads::Internal {

// Brings the ad rule document in force: the copy saved by the last run, else the one shipped
// with the game, and then, once a run, a newer copy from the address the document names, which
// is stored for the next run.
class AdConfigDownloader : public engine::Behaviour {
 public:
  enum class ConfigSource { Unspecified = 0, Local = 1, Saved = 2, Remote = 3 };

  static constexpr const char* TypeName = "Vexlo.Ads.Internal.AdConfigDownloader";
  static constexpr const char* savedConfigKey = "AdConfig";
  // Where a saved copy that no longer parses is kept, so that it is not lost.
  static constexpr const char* badSavedConfigKey = "AdConfig.bad";
  static constexpr const char* localConfigPath = "AdConfig";
  // A rule document is a few kilobytes; anything larger is not one.
  static constexpr size_t maxDocumentBytes = kAdDocumentMaxBytes;

  // What the facade tells the downloader at its creation.
  struct Options {
    // The download waits for an address from the facade.
    bool waitForConfigUrl = false;
    // The ads library's connectivity test; without one the engine's reachability answers.
    std::function<bool()> isConnected;
  };

  // Overrides the document's address when not empty.
  std::string configUrl;
  std::shared_ptr<const AdConfig> currentConfig = std::make_shared<AdConfig>();
  bool configDownloadTimedOut = false;
  bool isDownloadingConfig = false;
  bool hasDownloadedConfig = false;
  bool remoteTimeoutStarted = false;
  float remoteTimeout = 0.0f;
  ConfigSource currentConfigSource = ConfigSource::Unspecified;

  // A new object named after the type, under `parent` when given.
  static AdConfigDownloader* Create(engine::GameObject* parent);

  // Takes the saved or built-in document, then starts the download unless it waits for an
  // address.
  void Init(Options options);
  engine::Routine DownloadNewConfig();
  void StartRemoteTimeout();
  // Stored without a flush of its own: the counters' next store writes it.
  void SaveConfig(const AdConfig& config);
  bool IsInternetAvailable() const;

  bool IsFinished() const { return isFinished_; }
  void SetFinished(bool finished) { isFinished_ = finished; }
  float RemoteTimeoutLeft() const { return remoteTimeout; }
  bool IsConfigValid() const { return currentConfigSource != ConfigSource::Unspecified; }

  std::string GetDebugString(bool verboseConfig) const;
  static std::string GetTag() { return "[AdConfigDownloader] "; }

 private:
  void LoadSavedOrLocalConfig();
  // True when the saved copy was adopted.
  bool LoadSavedConfig();
  void LoadLocalConfig();
  void Adopt(AdConfig config, ConfigSource source);
  void CountDownTimeout();
  void TakeDownload(const std::string& error, const std::string& body);

  Options options_;
  bool isFinished_ = false;
};

const char* ConfigSourceName(AdConfigDownloader::ConfigSource source);

}  // namespace Vexlo::Ads::Internal
