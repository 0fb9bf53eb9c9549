#include "racing/hud/race_finished_overlay.h"

#include "racing/hud/race_finished_loading.h"

void RaceFinishedOverlay::Show(bool withRaceCompleted) {
  if (overlay) overlay->SetActive(true);
  if (loading) loading->Toggle(true);
  if (withRaceCompleted && raceCompletedPic) raceCompletedPic->SetActive(true);
}

void RaceFinishedOverlay::Show(const std::string& label) {
  SetText(label);
  Show(true);
}

void RaceFinishedOverlay::SetText(const std::string& text) {
  if (endTextDisplay) endTextDisplay->text = text;
}

void RaceFinishedOverlay::Hide() {
  if (overlay) overlay->SetActive(false);
  if (loading) loading->Toggle(false);
}
