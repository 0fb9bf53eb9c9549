#include "racing/track/register_types.h"

#include "platform/reflect/type_registry.h"
#include "racing/track/track_controller.h"
#include "racing/track/track_path.h"
#include "racing/track/track_paths.h"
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
      .Field("points", &TrackStartingLocations::points)
      .Method("PreRaceCameraFinished", &TrackStartingLocations::PreRaceCameraFinished)
      .Method("Disable", &TrackStartingLocations::Disable);
}
