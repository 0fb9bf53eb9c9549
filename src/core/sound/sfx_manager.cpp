#include "core/sound/sfx_manager.h"

#include "core/extensions/creation_helper.h"
#include "core/extensions/persistent_anchor.h"
#include "core/sound/sound_volume_setting.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"

engine::Ref<SFXManager> SFXManager::instance;

SFXManager* SFXManager::Instance() {
  if (!instance) Create();
  return instance.Get();
}

SFXManager* SFXManager::Create() {
  if (instance) return instance.Get();
  instance.Reset(CreationHelper::SpawnLocal<SFXManager>(templatePath, PersistentAnchor::Get(),
                                                        engine::Vector3(0.0f)));
  return instance.Get();
}

void SFXManager::Start() {
  if (buttonSound) {
    buttonVolume = buttonSound->Volume();
  } else {
    engine::Log::Warning("[SFXManager] No button sound set");
  }
  if (bonusSound) {
    bonusVolume = bonusSound->Volume();
  } else {
    engine::Log::Warning("[SFXManager] No bonus sound set");
  }
  RefreshVolumes();
  SoundVolumeSetting::ChangedEvent.Add(this, &SFXManager::RefreshVolumes);
}

void SFXManager::OnDestroy() { SoundVolumeSetting::ChangedEvent.Remove(this, &SFXManager::RefreshVolumes); }

void SFXManager::RefreshVolumes() {
  const float volume = SoundVolumeSetting::Volume();
  if (buttonSound) buttonSound->SetVolume(buttonVolume * volume);
  if (bonusSound) bonusSound->SetVolume(bonusVolume * volume);
}

void SFXManager::PlayButtonSound() {
  if (buttonSound) buttonSound->Play();
}

void SFXManager::PlayBonusSound() {
  if (bonusSound) bonusSound->Play();
}

void SFXManager::DeclareType() {
  engine::Reflect<SFXManager>("SFXManager")
      .Base<engine::Behaviour>()
      .Field("buttonSound", &SFXManager::buttonSound)
      .Field("bonusSound", &SFXManager::bonusSound)
      .Method("RefreshVolumes", &SFXManager::RefreshVolumes)
      .Method("PlayButtonSound", &SFXManager::PlayButtonSound)
      .Method("PlayBonusSound", &SFXManager::PlayBonusSound)
      .Method("PlayLevelSound", &SFXManager::PlayLevelSound);
}
