/*
 * Switches the end-of-race objects on and off together, with the label overload of Show passing
 * through SetText and then the flag overload. Each reference is tested on its own, so an unset one
 * skips just its own part.
 */
#include "racing/hud/race_finished_overlay.h"

#include "platform/reflect/type_registry.h"
#include "racing/hud/race_finished_loading.h"

void RaceFinishedOverlay::Show(bool withRaceCompleted) {
  if (overlay) overlay->SetActive(true);
  if (loading) loading->Toggle(true);
  if (withRaceCompleted && raceCompletedPic) raceCompletedPic->SetActive(true);
}

void RaceFinishedOverlay::Show(const std::string& label) {
  // The text goes in before the overlay is activated, so the previous label is not shown first.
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

void RaceFinishedOverlay::DeclareType() {
  engine::Reflect<RaceFinishedOverlay>("RaceFinishedOverlay")
      .Base<engine::Behaviour>()
      .Field("overlay", &RaceFinishedOverlay::overlay)
      .Field("endTextDisplay", &RaceFinishedOverlay::endTextDisplay)
      .Field("loading", &RaceFinishedOverlay::loading)
      .Field("raceCompletedPic", &RaceFinishedOverlay::raceCompletedPic);
}
