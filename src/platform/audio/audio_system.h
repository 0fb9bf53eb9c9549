#pragma once
#include <memory>
#include <vector>

#include "platform/scene/engine_system.h"

namespace engine {

class AudioDevice;
class AudioListener;
class AudioSource;

// Owns the sound device and moves every source along once a frame. Add it to the world and
// call Start once at launch; without a device every source plays silently on its own clock,
// advanced by the unscaled frame time.
class AudioSystem : public EngineSystem {
 public:
  static AudioSystem& Get();
  ~AudioSystem() override;

  // Opens the sound device unless `headless`. Live sources move onto it.
  void Start(bool headless);
  // Closes the device; live sources go on silently, keeping their state.
  void Shutdown();
  bool HasDevice() const { return device_ != nullptr; }

  void Render() override;
  void EndFrame() override;

  // Bookkeeping of the components.
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);
  size_t SourceCount() const { return sources_.size(); }

 private:
  AudioSystem() = default;
  void UpdateListener();
  void MoveSourcesToDevice();

  std::unique_ptr<AudioDevice> device_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
};

}  // namespace engine
