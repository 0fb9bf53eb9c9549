#pragma once
#include "platform/scene/behaviour.h"

// Shows the race loading screen over one map of the campaign, as the menu's race start would:
// the screen's own preview scene, for looking at it and for screenshots. The track scene loads
// when the screen has shown.
class RaceLoaderPreview : public engine::Behaviour {
 public:
  static void DeclareType();

  // Indices into the campaign; a map that is not there shows the debug map.
  int chapter = 0;
  int mode = 0;
  int map = 0;

  void Start() override;
};
