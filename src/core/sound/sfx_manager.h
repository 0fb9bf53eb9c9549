#pragma once
#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// The button-click and pickup sound player, made from its template under the persistent anchor
// and kept at the player's sound volume.
class SFXManager : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr const char* templatePath = "Prefabs/SFXManager";

  // The player, made when there is none; none when its template cannot be made.
  static SFXManager* Instance();
  // Makes the player unless one lives already; returns the player in use.
  static SFXManager* Create();

  engine::Ref<engine::AudioSource> buttonSound;
  float buttonVolume = 1.0f;
  engine::Ref<engine::AudioSource> bonusSound;
  float bonusVolume = 1.0f;

  void Start() override;
  void OnDestroy() override;

  // Authored volumes times the player's sound volume.
  void RefreshVolumes();
  // From the start of the click.
  void PlayButtonSound();
  void PlayBonusSound();
  void PlayLevelSound() {}

 private:
  static engine::Ref<SFXManager> instance;
};
