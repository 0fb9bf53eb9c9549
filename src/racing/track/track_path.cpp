/*
 * Shows or hides the road and barriers of one piece; its points stay readable either way.
 */
#include "racing/track/track_path.h"

#include "platform/reflect/type_registry.h"

void TrackPath::Toggle(bool enable) {
  if (path) path->SetActive(enable);
}

void TrackPath::DeclareType() {
  engine::Reflect<TrackPath>("TrackPath")
      .Base<engine::Behaviour>()
      .Field("path", &TrackPath::path)
      .Field("points", &TrackPath::points);
}
