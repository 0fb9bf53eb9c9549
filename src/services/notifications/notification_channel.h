#pragma once
#include <string>

namespace Vexlo::Notifications::Internal {

// A channel as Android shows it in the system settings; every notification is posted on one.
class NotificationChannel {
 public:
  // The Android channel importance levels.
  enum class ChannelImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

  explicit NotificationChannel(std::string id) : id(std::move(id)) {}

  // Only channels above Low may make a sound.
  bool DoesImportanceAllowSounds() const { return importance > ChannelImportance::Low; }

  std::string id;
  ChannelImportance importance = ChannelImportance::Default;
  std::string displayName;
  std::string description;
  bool soundEnabled = false;
  std::string customSoundName;
  bool vibrationEnabled = false;
};

}  // namespace Vexlo::Notifications::Internal
