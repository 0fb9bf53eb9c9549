#include "racing/track/track_path.h"

void TrackPath::Toggle(bool enable) {
  if (path) path->SetActive(enable);
}
