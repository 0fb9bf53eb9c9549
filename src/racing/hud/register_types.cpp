/*
 * Registers the race's HUD types in one call by running each type's own DeclareType in turn. The
 * touch controls go first through their own register function, and the rest follow in sequence
 * with nothing returned or checked.
 */
#include "racing/hud/register_types.h"

#include "racing/hud/countdown.h"
#include "racing/hud/hud_displays.h"
#include "racing/hud/nitro_display.h"
#include "racing/hud/player_car_reset_watcher.h"
#include "racing/hud/player_hud.h"
#include "racing/hud/race_finished_loading.h"
#include "racing/hud/race_finished_overlay.h"
#include "racing/hud/race_notices.h"
#include "racing/hud/race_start_countdown.h"
#include "racing/hud/register_controls.h"
#include "racing/hud/tutorial_window.h"
#include "racing/hud/ui_control.h"

void RegisterRacingHudTypes() {
  // The overlay refers to the touch controls and the renderers.
  RegisterRacingControlTypes();
  // UIControl has fields that refer to RaceFinishedOverlay, PlayerHUD and RaceStartCountdown, all
  // declared further down.
  UIControl::DeclareType();
  RaceFinishedOverlay::DeclareType();
  RaceFinishedLoading::DeclareType();
  PositionDisplay::DeclareType();
  LapDisplay::DeclareType();
  BestLapTimeDisplay::DeclareType();
  TimeDisplay::DeclareType();
  SpeedDisplay::DeclareType();
  NitroDisplay::DeclareType();
  HitpointDisplay::DeclareType();
  CollectedGoldDisplay::DeclareType();
  WrongWayDisplay::DeclareType();
  RaceProgressBar::DeclareType();
  PlayerHUD::DeclareType();
  CheckpointNotification::DeclareType();
  CheckpointDisplay::DeclareType();
  CountdownDisplay::DeclareType();
  CheckpointCountdownDisplay::DeclareType();
  EliminationCountdownDisplay::DeclareType();
  // The window's tweens name their completion methods as strings, the same names its DeclareType
  // lists.
  TutorialWindow::DeclareType();
  RaceStartCountdown::DeclareType();
  Countdown::DeclareType();
  PlayerCarResetWatcher::DeclareType();
}
