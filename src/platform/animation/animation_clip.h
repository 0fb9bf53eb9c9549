#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/resources/resources.h"

namespace engine {

class GameObject;

enum class CurveProperty { LocalPosition, LocalEulerAngles, LocalScale, FieldOfView };
enum class CurveInterpolation { Linear, Smooth, Constant };

// Keyed values of one property of one object below the animated root.
struct AnimationCurve {
  std::string path;  // "" for the root, else a path of child names joined by "/"
  CurveProperty property = CurveProperty::LocalPosition;
  CurveInterpolation interpolation = CurveInterpolation::Smooth;
  std::vector<float> times;     // ascending
  std::vector<Vector3> values;  // a field of view uses x

  Vector3 Sample(float time) const;
};

// A call of a method by name on the animated object when playback passes `time`.
struct AnimationEvent {
  float time = 0.0f;
  std::string function;
};

// Keyframed movement of an object and its children, from JSON:
//   {"length": 6, "loop": false,
//    "curves": [{"path": "Rig/Camera", "property": "localPosition" | "localEulerAngles" |
//                "localScale" | "fieldOfView", "interpolation": "smooth" | "linear" | "constant",
//                "keys": [{"time": 0, "value": [x, y, z]}, ...]}],
//    "events": [{"time": 6, "function": "PreRaceCinematicFinished"}]}
// A field of view's values are numbers; the length defaults to the last key or event.
class AnimationClip : public Resource {
 public:
  static std::shared_ptr<AnimationClip> FromJson(const Json& json, const std::string& source);

  float length = 0.0f;
  bool loop = false;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // ascending by time

  // Sets the poses (and fields of view) of `root`'s tree at `time`; paths that are missing are
  // skipped.
  void Apply(GameObject& root, float time) const;
};

}  // namespace engine
