#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/animation/animation_clip.h"
#include "platform/resources/resources.h"

namespace engine {

// The states an Animator plays and the triggers that jump between them, from JSON:
//   {"entry": "Fly", "states": {"Fly": {"clip": "Animations/PreRace", "speed": 1}},
//    "triggers": {"Reset": "Fly"}}
class AnimatorController : public Resource {
 public:
  struct State {
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
  };

  static std::shared_ptr<AnimatorController> FromJson(const Json& json, const std::string& source);
  // A controller of one state "Default" playing `clip`.
  static std::shared_ptr<AnimatorController> ForClip(std::shared_ptr<AnimationClip> clip);

  std::string entry;
  std::map<std::string, State, std::less<>> states;
  std::map<std::string, std::string, std::less<>> triggers;

  const State* Find(std::string_view state) const;
};

}  // namespace engine
