#pragma once
#include <memory>
#include <set>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The menu's music: the playlist in a loop from a random first track, at the music volume,
// fading out to silence when a race starts (the playlist then runs on silently).
class MusicController : public engine::Behaviour {
 public:
  static void DeclareType();
  std::vector<std::shared_ptr<engine::AudioClip>> musicClips;
  engine::Ref<engine::AudioSource> source;
  // Positions in `musicClips`, in playing order.
  std::vector<int> playlist;
  float fadeTime = 2.0f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void FadeOut();
  // Called by name after each track.
  void PlayNext();

  int CurrentPlaylistTrack() const { return currentPlaylistTrack; }
  bool IsFading() const { return fading; }

 private:
  void LoaderWillHide();
  void PlayRandomTrack();
  void Play();
  void MusicVolumeChanged();
  // 1 until a fade starts, then down to 0 with the time left in it.
  float FadeFactor() const;
  void ApplyVolume();

  float baseVolume = 1.0f;
  int currentPlaylistTrack = 0;
  float currentFadeTime = 0.0f;
  bool fading = false;
  // Playlist positions whose clip is missing, told once each.
  std::set<int> reportedMissing;
};
