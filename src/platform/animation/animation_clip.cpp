/*
 * Turns JSON into keyframe curves and timed events, and poses an object tree from them. FromJson
 * passes each curve entry through ReadCurve, leaves out the ones it rejects, then sorts the events
 * and settles the length. Apply later samples each curve and writes the result to the node its
 * path names. Sampling relies on what ReadCurve ensures: as many values as times, at least one
 * key, and times that do not decrease.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace engine {
namespace {

// Cubic Hermite curve from p1 to p2 for t in 0..1, where t0..t3 are the four key times. With keys
// at 0, 1 and 3, the tangent at p1 is (p2 - p0) / 3 * 2: the slope across both neighbours times
// the segment's length. Neighbours at the same time give a zero tangent instead of a division by
// zero.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t0,
                   float t1, float t2, float t3, float t) {
  // Tangents from the neighbouring keys, scaled to the segment's length (uneven key spacing).
  const float span = t2 - t1;
  const Vector3 m1 = (t2 - t0) > 0 ? (p2 - p0) / (t2 - t0) * span : Vector3(0.0f);
  const Vector3 m2 = (t3 - t1) > 0 ? (p3 - p1) / (t3 - t1) * span : Vector3(0.0f);
  const float s2 = t * t, s3 = s2 * t;
  return (2 * s3 - 3 * s2 + 1) * p1 + (s3 - 2 * s2 + t) * m1 + (-2 * s3 + 3 * s2) * p2 + (s3 - s2) * m2;
}

// Names are matched exactly, including case; an unknown one leaves `property` as it was.
bool ParseProperty(const std::string& name, CurveProperty& property) {
  if (name == "localPosition")
    property = CurveProperty::LocalPosition;
  else if (name == "localEulerAngles")
    property = CurveProperty::LocalEulerAngles;
  else if (name == "localScale")
    property = CurveProperty::LocalScale;
  else if (name == "fieldOfView")
    property = CurveProperty::FieldOfView;
  else
    return false;
  return true;
}

bool ParseInterpolation(const std::string& name, CurveInterpolation& interpolation) {
  if (name == "smooth")
    interpolation = CurveInterpolation::Smooth;
  else if (name == "linear")
    interpolation = CurveInterpolation::Linear;
  else if (name == "constant")
    interpolation = CurveInterpolation::Constant;
  else
    return false;
  return true;
}

// Gives ReadField a place to report errors, prefixed with the clip's source. Object references
// resolve to null because a clip is read without a scene to search.
class ClipContext : public LoadContext {
 public:
  explicit ClipContext(std::string source) : source_(std::move(source)) {}
  std::string_view Source() const override { return source_; }
  void Error(std::string message) override { Log::Warning(Str("[Animation] ", source_, ": ", message)); }
  GameObject* ResolveObject(std::string_view) override { return nullptr; }

 private:
  std::string source_;
};

// Fills `curve` as it goes and returns at the first fault, so after false it may be half filled
// and must be discarded. A missing path means the root and a missing interpolation keeps the
// struct's default, but the property and at least one key are required.
bool ReadCurve(const Json& json, AnimationCurve& curve, ClipContext& context, size_t index) {
  const std::string where = "curve " + std::to_string(index);
  if (!json.is_object()) {
    context.Error(where + " is not an object");
    return false;
  }
  if (auto it = json.find("path"); it != json.end()) {
    if (!it->is_string()) {
      context.Error(where + ": \"path\" is not text");
      return false;
    }
    curve.path = it->get<std::string>();
  }
  auto property = json.find("property");
  if (property == json.end() || !property->is_string() ||
      !ParseProperty(property->get<std::string>(), curve.property)) {
    context.Error(where + ": unknown \"property\"");
    return false;
  }
  if (auto it = json.find("interpolation"); it != json.end()) {
    if (!it->is_string() || !ParseInterpolation(it->get<std::string>(), curve.interpolation)) {
      context.Error(where + ": unknown \"interpolation\"");
      return false;
    }
  }
  auto keys = json.find("keys");
  if (keys == json.end() || !keys->is_array() || keys->empty()) {
    context.Error(where + " has no keys");
    return false;
  }
  for (const Json& key : *keys) {
    float time = 0.0f;
    Vector3 value(0.0f);
    // A field of view is written as a plain number and lands in x; the other properties need a
    // whole vector.
    const bool scalar = curve.property == CurveProperty::FieldOfView;
    const bool ok =
        key.is_object() && key.contains("time") && key.contains("value") &&
        ReadField(key["time"], time, context) &&
        (scalar ? ReadField(key["value"], value.x, context) : ReadField(key["value"], value, context));
    // Equal times are accepted and make a jump: with keys at 0, 2, 2 and 3, the curve heads for
    // the first key at 2 and, sampled at exactly 2, gives the second.
    if (!ok || (!curve.times.empty() && time < curve.times.back())) {
      context.Error(where + ": a key is malformed or out of time order");
      return false;
    }
    curve.times.push_back(time);
    curve.values.push_back(value);
  }
  return true;
}

}  // namespace

// Holds the first value before the first key and the last value after the last one. Past those
// checks `time` lies strictly between two keys, so i and i + 1 below are both valid indices.
Vector3 AnimationCurve::Sample(float time) const {
  if (times.empty()) return Vector3(0.0f);
  if (time <= times.front()) return values.front();
  if (time >= times.back()) return values.back();
  // upper_bound finds the first key later than `time`, and the key before it starts the segment.
  // For times 0, 1, 3 and time 2 it finds index 2, so i is 1 and t is (2 - 1) / (3 - 1) = 0.5.
  const size_t i =
      static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
  const float t1 = times[i], t2 = times[i + 1];
  const float t = t2 > t1 ? (time - t1) / (t2 - t1) : 1.0f;
  switch (interpolation) {
    case CurveInterpolation::Constant:
      return values[i];
    case CurveInterpolation::Linear:
      return values[i] + (values[i + 1] - values[i]) * t;
    case CurveInterpolation::Smooth: {
      // At either end of the curve the missing neighbour is replaced by the segment's own key,
      // which makes that tangent the plain slope of the segment.
      const size_t before = i > 0 ? i - 1 : i, after = i + 2 < times.size() ? i + 2 : i + 1;
      return CatmullRom(values[before], values[i], values[i + 1], values[after], times[before], t1, t2,
                        times[after], t);
    }
  }
  return values[i];
}

// Gives null only when the root is not an object or "curves" is not a list. A bad curve, event or
// length is logged and costs just that item.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& json, const std::string& source) {
  ClipContext context(source);
  if (!json.is_object()) {
    context.Error("not a JSON object");
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  float last = 0.0f;
  if (auto it = json.find("curves"); it != json.end()) {
    if (!it->is_array()) {
      context.Error("\"curves\" is not a list");
      return nullptr;
    }
    for (size_t i = 0; i < it->size(); ++i) {
      AnimationCurve curve;
      if (!ReadCurve((*it)[i], curve, context, i)) continue;
      last = std::max(last, curve.times.back());
      clip->curves.push_back(std::move(curve));
    }
  }
  if (auto it = json.find("events"); it != json.end() && it->is_array()) {
    for (const Json& entry : *it) {
      AnimationEvent event;
      if (!entry.is_object() || !entry.contains("time") || !ReadField(entry["time"], event.time, context) ||
          !entry.contains("function") || !entry["function"].is_string() || event.time < 0) {
        context.Error("an event is malformed");
        continue;
      }
      event.function = entry["function"].get<std::string>();
      last = std::max(last, event.time);
      clip->events.push_back(std::move(event));
    }
    // A stable sort keeps events with equal times in file order, which is the order
    // Animator::FireEvents calls them in.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  // Starts from the latest key or event, and a valid "length" replaces it: a last key at 4 and an
  // event at 6 give 6, while "length": 8 holds the final pose for two seconds more.
  clip->length = last;
  if (auto it = json.find("length"); it != json.end()) {
    float length = 0.0f;
    if (ReadField(*it, length, context) && length >= 0)
      clip->length = length;
    else
      context.Error("\"length\" is not a positive number");
  }
  if (auto it = json.find("loop"); it != json.end() && !ReadField(*it, clip->loop, context)) {
    context.Error("\"loop\" is not true or false");
  }
  return clip;
}

// Paths are looked up anew on each call, so children added, removed or renamed between frames are
// taken into account at the cost of a search per curve.
void AnimationClip::Apply(GameObject& root, float time) const {
  for (const AnimationCurve& curve : curves) {
    Transform* node = curve.path.empty() ? &root.transform() : root.transform().Find(curve.path);
    if (!node) continue;
    const Vector3 value = curve.Sample(time);
    switch (curve.property) {
      case CurveProperty::LocalPosition:
        node->SetLocalPosition(value);
        break;
      case CurveProperty::LocalEulerAngles:
        node->SetLocalEulerAngles(value);
        break;
      case CurveProperty::LocalScale:
        node->SetLocalScale(value);
        break;
      case CurveProperty::FieldOfView:
        if (Camera* camera = node->gameObject().GetComponent<Camera>()) camera->fieldOfView = value.x;
        break;
    }
  }
}

}  // namespace engine
