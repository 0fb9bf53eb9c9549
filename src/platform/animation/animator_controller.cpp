/*
 * Builds the table of states and triggers from JSON, or from a single clip, and looks states up by
 * name. FromJson reads the states first because the entry and each trigger are accepted only if
 * Find knows their target. Bad items are logged and left out, so the rest of the controller stays
 * usable.
 */
#include "platform/animation/animator_controller.h"

#include "platform/base/log.h"

namespace engine {

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json,
                                                                 const std::string& source) {
  auto warn = [&](const std::string& message) { Log::Warning(Str("[Animator] ", source, ": ", message)); };
  if (!json.is_object()) {
    warn("not a JSON object");
    return nullptr;
  }
  auto controller = std::make_shared<AnimatorController>();
  auto states = json.find("states");
  if (states == json.end() || !states->is_object() || states->empty()) {
    warn("no \"states\"");
    return nullptr;
  }
  for (const auto& [name, entry] : states->items()) {
    State state;
    auto clip = entry.is_object() ? entry.find("clip") : entry.end();
    if (!entry.is_object() || clip == entry.end() || !clip->is_string()) {
      warn("state \"" + name + "\" has no clip");
      continue;
    }
    // A state whose clip cannot be loaded is left out, and an entry or trigger naming it is then
    // rejected below as well.
    state.clip = Resources::Load<AnimationClip>(clip->get<std::string>());
    if (!state.clip) {
      warn("state \"" + name + "\": no clip \"" + clip->get<std::string>() + "\"");
      continue;
    }
    if (auto speed = entry.find("speed"); speed != entry.end()) {
      if (speed->is_number())
        state.speed = speed->get<float>();
      else
        warn("state \"" + name + "\": \"speed\" is not a number");
    }
    controller->states.emplace(name, std::move(state));
  }
  // Null when no state survived, so a controller returned from here has at least one state and an
  // entry that exists.
  if (controller->states.empty()) return nullptr;
  // The map is sorted by name, so the default entry is the first alphabetically, not the first in
  // the file: "Run" followed by "Idle" starts in "Idle".
  controller->entry = controller->states.begin()->first;
  if (auto entry = json.find("entry"); entry != json.end()) {
    if (entry->is_string() && controller->Find(entry->get<std::string>()))
      controller->entry = entry->get<std::string>();
    else
      warn("\"entry\" names no state");
  }
  if (auto triggers = json.find("triggers"); triggers != json.end() && triggers->is_object()) {
    for (const auto& [name, target] : triggers->items()) {
      if (target.is_string() && controller->Find(target.get<std::string>()))
        controller->triggers.emplace(name, target.get<std::string>());
      else
        warn("trigger \"" + name + "\" names no state");
    }
  }
  return controller;
}

// A null clip is accepted: the state exists, but Animator plays nothing and reports it as
// finished.
std::shared_ptr<AnimatorController> AnimatorController::ForClip(std::shared_ptr<AnimationClip> clip) {
  auto controller = std::make_shared<AnimatorController>();
  controller->entry = "Default";
  controller->states.emplace("Default", State{std::move(clip), 1.0f});
  return controller;
}

// The pointer refers into `states`, so it holds only while this controller lives and the state is
// not erased.
const AnimatorController::State* AnimatorController::Find(std::string_view state) const {
  auto it = states.find(state);
  return it != states.end() ? &it->second : nullptr;
}

}  // namespace engine
