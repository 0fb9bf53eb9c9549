#pragma once
#include <string>
#include <string_view>

#include "platform/scene/behaviour.h"

// The debug scenes' menu: immediate-mode buttons that start a debug race on a track, a field for
// the number of racers and, after a race, one box per finishing place.
class MenuMock : public engine::Behaviour {
 public:
  static void DeclareType();
  float buttonWidth = 0;
  float buttonHeight = 0;
  int players = 2;
  std::string playersString = "2";

  void OnCreate() override;
  void Update() override;  // the GUI pass

  // The field's rule: an empty entry empties it, a whole number is clamped to 1..6 and written
  // back, anything else leaves the field as it was.
  void EnterPlayers(std::string_view entry);
  void CreateRaceData();

 private:
  void StartRace(const char* scene);
  void DrawResults();
};
