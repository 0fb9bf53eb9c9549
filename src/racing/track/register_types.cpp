#include "racing/track/register_types.h"

#include "platform/reflect/type_registry.h"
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

void RegisterRacingTrackTypes() {
  using engine::Behaviour;
  using engine::Reflect;

  Reflect<TrackController>("TrackController")
      .Base<Behaviour>()
      .Field("startLocations", &TrackController::startLocations)
      .Field("useDebugPoints", &TrackController::useDebugPoints)
      .Field("points", &TrackController::points)
      .Field("paths", &TrackController::paths);
  Reflect<TrackPaths>("TrackPaths")
      .Base<Behaviour>()
      .Field("paths", &TrackPaths::paths)
      .Field("pathVariants", &TrackPaths::pathVariants)
      .Field("extraColliders", &TrackPaths::extraColliders)
      .Field("currentVariant", &TrackPaths::currentVariant);
  Reflect<TrackPath>("TrackPath")
      .Base<Behaviour>()
      .Field("path", &TrackPath::path)
      .Field("points", &TrackPath::points);
  Reflect<TrackStartingLocations>("TrackStartingLocations")
      .Base<Behaviour>()
      .Field("cinematicCamera", &TrackStartingLocations::cinematicCamera)
      .Field("twoOrLessCarsAnimControl", &TrackStartingLocations::twoOrLessCarsAnimControl)
      .Field("points", &TrackStartingLocations::points)
      .Method("PreRaceCameraFinished", &TrackStartingLocations::PreRaceCameraFinished)
      .Method("Disable", &TrackStartingLocations::Disable);
  Reflect<TrackStartSet>("TrackStartSet").Base<Behaviour>().Field("startPoint", &TrackStartSet::startPoint);
  Reflect<CinematicCamera>("CinematicCamera")
      .Base<Behaviour>()
      .Field("startLocs", &CinematicCamera::startLocs)
      .Method("PreRaceCinematicFinished", &CinematicCamera::PreRaceCinematicFinished);

  Reflect<TrackBonusSet>("TrackBonusSet")
      .Base<Behaviour>()
      .Field("goldPlacements", &TrackBonusSet::goldPlacements)
      .Field("expPlacements", &TrackBonusSet::expPlacements)
      .Field("nitroPlacements", &TrackBonusSet::nitroPlacements)
      .Field("repairPlacements", &TrackBonusSet::repairPlacements)
      .Field("superPlacements", &TrackBonusSet::superPlacements);
  Reflect<TrackBonusPlacement>("TrackBonusPlacement")
      .Base<Behaviour>()
      .Field("type", &TrackBonusPlacement::type)
      .Field("amount", &TrackBonusPlacement::amount)
      .Field("model", &TrackBonusPlacement::model)
      .Field("enabledForPlayer", &TrackBonusPlacement::enabledForPlayer)
      .Method("ReactivateForPlayer", &TrackBonusPlacement::ReactivateForPlayer);
  Reflect<TrackBonusParticles>("TrackBonusParticles")
      .Base<Behaviour>()
      .Field("particles", &TrackBonusParticles::particles);

  Reflect<TrackMovingObjectSet>("TrackMovingObjectSet")
      .Base<Behaviour>()
      .Field("movingObjectPlacements", &TrackMovingObjectSet::movingObjectPlacements);
  Reflect<TrackMovingObjectPlacement>("TrackMovingObjectPlacement")
      .Base<Behaviour>()
      .Field("forward", &TrackMovingObjectPlacement::forward);
  Reflect<TrackMovingObject>("TrackMovingObject")
      .Base<Behaviour>()
      .Field("forward", &TrackMovingObject::forward)
      .Field("speed", &TrackMovingObject::speed)
      .Field("offset", &TrackMovingObject::offset)
      .Field("crashed", &TrackMovingObject::crashed)
      .Method("OnCrash", &TrackMovingObject::OnCrash);
  Reflect<TrackMovingObjectCollider>("TrackMovingObjectCollider")
      .Base<Behaviour>()
      .Field("parent", &TrackMovingObjectCollider::parent)
      .Method("Crash", &TrackMovingObjectCollider::Crash);

  Reflect<TrackArrows>("TrackArrows")
      .Base<Behaviour>()
      .Field("arrowMaterial", &TrackArrows::arrowMaterial)
      .Field("reverseArrowMaterial", &TrackArrows::reverseArrowMaterial)
      .Field("reverse", &TrackArrows::reverse)
      .Field("even", &TrackArrows::even)
      .Method("Animate", &TrackArrows::Animate);
  Reflect<TrackArrow>("TrackArrow")
      .Base<Behaviour>()
      .Field("arrows", &TrackArrow::arrows)
      .Field("isReversed", &TrackArrow::isReversed)
      .Method("Reverse", &TrackArrow::Reverse);
  Reflect<Track1RampCollider>("Track1RampCollider").Base<Behaviour>().Field("track", &Track1RampCollider::track);

  Reflect<AfterRestartCheck>("AfterRestartCheck")
      .Base<Behaviour>()
      .Field("stop", &AfterRestartCheck::stop)
      .Method("PulseStart", &AfterRestartCheck::PulseStart)
      .Method("BlinkOff", &AfterRestartCheck::BlinkOff)
      .Method("BlinkOn", &AfterRestartCheck::BlinkOn)
      .Method("ChangeCarLayerBack", &AfterRestartCheck::ChangeCarLayerBack);
  Reflect<Checkpoint>("Checkpoint")
      .Base<Behaviour>()
      .Field("ringParent", &Checkpoint::ringParent)
      .Field("rings", &Checkpoint::rings)
      .Field("num", &Checkpoint::num)
      .Field("yRotationAngle", &Checkpoint::yRotationAngle)
      .Method("FadeFinished", &Checkpoint::FadeFinished);
  Reflect<CheckpointTrigger>("CheckpointTrigger")
      .Base<Behaviour>()
      .Field("checkpoint", &CheckpointTrigger::checkpoint)
      .Field("passType", &CheckpointTrigger::passType);
  Reflect<CheckpointSet>("CheckpointSet")
      .Base<Behaviour>()
      .Field("checkpoints", &CheckpointSet::checkpoints)
      .Method("RaceTimedOut", &CheckpointSet::RaceTimedOut);
  Reflect<EliminationControl>("EliminationControl")
      .Base<Behaviour>()
      .Field("track", &EliminationControl::track)
      .Field("eliminationStep", &EliminationControl::eliminationStep)
      .Field("eliminationTimers", &EliminationControl::eliminationTimers)
      .Field("racerCount", &EliminationControl::racerCount)
      .Method("FinishEliminationStep", &EliminationControl::FinishEliminationStep);
}
