/*
 * Calls DeclareType of the track components one after another, which describes their fields and
 * callable methods to the reflection registry under fixed names. A new track component needs its
 * own DeclareType and a call in this list, because nothing here finds types by itself.
 */
#include "racing/track/register_types.h"

#include "racing/track/after_restart_check.h"
#include "racing/track/checkpoint.h"
#include "racing/track/checkpoint_set.h"
#include "racing/track/checkpoint_trigger.h"
#include "racing/track/cinematic_camera.h"
#include "racing/track/elimination_control.h"
#include "racing/track/track1_ramp_collider.h"
#include "racing/track/track_arrow.h"
#include "racing/track/track_arrows.h"
#include "racing/track/track_bonus_particles.h"
#include "racing/track/track_bonus_placement.h"
#include "racing/track/track_bonus_set.h"
#include "racing/track/track_controller.h"
#include "racing/track/track_moving_object.h"
#include "racing/track/track_moving_object_collider.h"
#include "racing/track/track_moving_object_placement.h"
#include "racing/track/track_moving_object_set.h"
#include "racing/track/track_path.h"
#include "racing/track/track_paths.h"
#include "racing/track/track_start_set.h"
#include "racing/track/track_starting_locations.h"

// Components that hold references to one another are both listed, such as TrackArrow with
// TrackArrows, or CheckpointTrigger with Checkpoint. The shared base engine::Behaviour is not
// declared here.
void RegisterRacingTrackTypes() {
  TrackController::DeclareType();
  TrackPaths::DeclareType();
  TrackPath::DeclareType();
  TrackStartingLocations::DeclareType();
  TrackStartSet::DeclareType();
  CinematicCamera::DeclareType();
  TrackBonusSet::DeclareType();
  TrackBonusPlacement::DeclareType();
  TrackBonusParticles::DeclareType();
  TrackMovingObjectSet::DeclareType();
  TrackMovingObjectPlacement::DeclareType();
  TrackMovingObject::DeclareType();
  TrackMovingObjectCollider::DeclareType();
  TrackArrows::DeclareType();
  TrackArrow::DeclareType();
  Track1RampCollider::DeclareType();
  AfterRestartCheck::DeclareType();
  Checkpoint::DeclareType();
  CheckpointTrigger::DeclareType();
  CheckpointSet::DeclareType();
  EliminationControl::DeclareType();
}
