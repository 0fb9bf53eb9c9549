#pragma once
#include <string>

#include "platform/render/text_mesh.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class RaceFinishedLoading;

// What shows once the race is over for the player (or while the menu loads after a quit): the
// end text, the race-completed picture and the loading circle.
class RaceFinishedOverlay : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::GameObject> overlay;
  engine::Ref<engine::TextMesh> endTextDisplay;
  engine::Ref<RaceFinishedLoading> loading;
  engine::Ref<engine::GameObject> raceCompletedPic;

  void Show(bool withRaceCompleted);
  // Sets the end text, then shows it with the completed picture.
  void Show(const std::string& label);
  // A text literal is a label, not a flag.
  void Show(const char* label) { Show(std::string(label ? label : "")); }
  void SetText(const std::string& text);
  void Hide();
};
