#include "frontend/menus/music_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/extensions/script_extensions.h"
#include "data/options.h"
#include "frontend/widgets/boot_screen.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/reflect/type_registry.h"
#include "platform/time/game_time.h"

namespace {
// The pause between one track's end and the next one's start.
constexpr float kGapBetweenTracks = 1.0f;
}  // namespace

void MusicController::Start() {
  SetEnabled(false);
  if (source) {
    baseVolume = source->Volume();
  } else {
    engine::Log::Warning("[MusicController] No audio source; the menu stays silent");
  }
  // The volume is set before the first note, so a muted menu never sounds.
  ApplyVolume();
  Options::MusicVolumeChangedEvent.Add(this, &MusicController::MusicVolumeChanged);
  // Under the boot loading screen the music waits for it to go.
  if (BootScreen::visible) {
    BootScreen::LoaderWillHide.Add(this, &MusicController::LoaderWillHide);
  } else {
    PlayRandomTrack();
  }
}

void MusicController::OnDestroy() {
  Options::MusicVolumeChangedEvent.Remove(this, &MusicController::MusicVolumeChanged);
  BootScreen::LoaderWillHide.Remove(this, &MusicController::LoaderWillHide);
}

void MusicController::LoaderWillHide() {
  BootScreen::LoaderWillHide.Remove(this, &MusicController::LoaderWillHide);
  PlayRandomTrack();
}

void MusicController::PlayRandomTrack() {
  if (playlist.empty()) {
    engine::Log::Warning("[MusicController] The playlist is empty; no menu music");
    return;
  }
  currentPlaylistTrack = engine::Random::Shared().Range(0, static_cast<int>(playlist.size()));
  Play();
}

void MusicController::Play() {
  const int index = playlist[currentPlaylistTrack];
  const bool known = index >= 0 && index < static_cast<int>(musicClips.size()) && musicClips[index];
  if (known && source) {
    source->SetClip(musicClips[index]);
    source->Play();
  } else if (reportedMissing.insert(currentPlaylistTrack).second) {
    engine::Log::Warning("[MusicController] No clip for playlist entry " + std::to_string(currentPlaylistTrack) +
                         " (clip " + std::to_string(index) + "); it is skipped");
  }
  // A missing clip takes no time but the gap, so the playlist still moves on.
  const float length = known ? musicClips[index]->Length() : 0.0f;
  ScriptExtensions::Reinvoke(this, "PlayNext", length + kGapBetweenTracks);
}

void MusicController::PlayNext() {
  if (playlist.empty()) return;
  currentPlaylistTrack = (currentPlaylistTrack + 1) % static_cast<int>(playlist.size());
  Play();
}

void MusicController::MusicVolumeChanged() { ApplyVolume(); }

void MusicController::FadeOut() {
  // A second race start must not bring a fading or faded music back up.
  if (fading) return;
  fading = true;
  currentFadeTime = fadeTime;
  SetEnabled(true);
  ApplyVolume();
}

void MusicController::Update() {
  if (currentFadeTime < 0.0f) {
    currentFadeTime = 0.0f;
    SetEnabled(false);
  }
  currentFadeTime -= engine::Time::DeltaTime();
  ApplyVolume();
}

float MusicController::FadeFactor() const {
  if (!fading) return 1.0f;
  // No fade time: silent at once.
  if (!(fadeTime > 0.0f)) return 0.0f;
  return std::clamp(currentFadeTime / fadeTime, 0.0f, 1.0f);
}

void MusicController::ApplyVolume() {
  if (!source) return;
  const float volume = baseVolume * Options::MusicVolume() * FadeFactor();
  source->SetVolume(std::isfinite(volume) ? volume : 0.0f);
}

void MusicController::DeclareType() {
  engine::Reflect<MusicController>("MusicController")
      .Base<engine::Behaviour>()
      .Field("musicClips", &MusicController::musicClips)
      .Field("source", &MusicController::source)
      .Field("playlist", &MusicController::playlist)
      .Field("fadeTime", &MusicController::fadeTime)
      .Method("FadeOut", &MusicController::FadeOut)
      .Method("PlayNext", &MusicController::PlayNext);
}
