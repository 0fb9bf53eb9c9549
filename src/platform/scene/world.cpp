/*
 * Owns the root objects, numbers new ones and drives the life of their components: create, enable,
 * start, the update passes, disable and destroy. Each behaviour is entered in five lists, one of
 * all behaviours, one per pass and one awaiting Start, and its flags record which callbacks it has
 * had. Destroy only marks and queues; ProcessDestroyed later runs the callbacks, unlinks the
 * objects and sweeps the lists. Callbacks may change the very lists being walked, so the loops
 * work on copies, by index, or with emptied slots in place of erased ones.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <array>

#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/schedule/call_scheduler.h"
#include "platform/schedule/routine_runner.h"

namespace engine {

World& World::Get() {
  static World world;
  return world;
}

GameObject* World::CreateObject(std::string name) {
  auto object = std::make_shared<GameObject>(std::move(name));
  object->creationIndex_ = nextCreationIndex_++;
  roots_.push_back(object);
  return object.get();
}

void World::AdoptRoot(const std::shared_ptr<GameObject>& object) {
  // An index of 0 means none was given yet; an object that becomes a root again keeps its first
  // number.
  if (object->creationIndex_ == 0) object->creationIndex_ = nextCreationIndex_++;
  roots_.push_back(object);
}

void World::ReleaseRoot(GameObject* object) {
  auto it = std::find_if(roots_.begin(), roots_.end(),
                         [&](const std::shared_ptr<GameObject>& r) { return r.get() == object; });
  if (it != roots_.end()) roots_.erase(it);
}

std::array<std::vector<Behaviour*>*, 5> World::BehaviourLists() {
  return {&behaviours_, &fixedUpdaters_, &updaters_, &lateUpdaters_, &pendingStart_};
}

void World::RegisterComponent(Component& component) {
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
    for (auto* list : BehaviourLists()) {
      list->push_back(behaviour);
    }
  }
}

void World::RunCreate(Component& component) {
  if (component.created_ || component.IsDestroyed()) return;
  // Set before the callback, so that a nested call cannot create twice; RefreshEnabled also
  // requires it.
  component.created_ = true;
  component.OnCreate();
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) RefreshEnabled(*behaviour);
}

void World::RefreshEnabled(Behaviour& behaviour) {
  // Brings the callbacks in line with the state: OnEnable and OnDisable run only on a change, and
  // so strictly in turn.
  const bool shouldRun = behaviour.created_ && !behaviour.IsDestroyed() && behaviour.enabled_ &&
                         behaviour.HasOwner() && behaviour.gameObject().ActiveInHierarchy();
  if (shouldRun && !behaviour.enableCalled_) {
    // Changed before the callback, so that a nested refresh sees the new state and does not repeat
    // it.
    behaviour.enableCalled_ = true;
    behaviour.OnEnable();
  } else if (!shouldRun && behaviour.enableCalled_) {
    behaviour.enableCalled_ = false;
    behaviour.OnDisable();
  }
}

void World::HierarchyActivityChanged(GameObject& object) {
  // A copy, because callbacks may attach components; it also holds a share in each one during the
  // loop.
  const auto components = object.components_;
  for (const auto& component : components) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (!behaviour) continue;
    // Routines end with the object's activity.
    if (!object.activeInHierarchy_) RoutineRunner::Main().StopAll(behaviour);
    RefreshEnabled(*behaviour);
  }
}

void World::Destroy(GameObject* object) {
  if (!object || object->IsDestroyed()) return;
  // Marked at once, so a second Destroy before ProcessDestroyed returns above and the object is
  // queued only once.
  object->MarkDestroyed();
  destroyQueue_.push_back(object->shared_from_this());
}

void World::Destroy(Component* component) {
  if (!component || component->IsDestroyed()) return;
  // Pending calls and routines stop now, not when the queue is processed.
  CallScheduler::Main().CancelAll(component);
  RoutineRunner::Main().StopAll(component);
  component->EndLife();
  componentDestroyQueue_.push_back(component->shared_from_this());
}

void World::DestroyComponentNow(Component& component) {
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
    if (behaviour->enableCalled_) {
      behaviour->enableCalled_ = false;
      behaviour->OnDisable();
    }
    for (auto* list : BehaviourLists()) {
      // Slots are emptied rather than erased, so that the positions used by a running pass do not
      // shift; ProcessDestroyed removes them later.
      std::replace(list->begin(), list->end(), behaviour, static_cast<Behaviour*>(nullptr));
    }
    behavioursDirty_ = true;
  }
  // A component that never had OnCreate gets no OnDestroy. Clearing the flag first keeps a
  // repeated visit silent.
  if (component.created_) {
    component.created_ = false;
    component.OnDestroy();
  }
}

void World::DestroyNow(GameObject& object) {
  // Children first go through their disable and destroy callbacks, then the object itself.
  const auto children = object.children_;
  for (const auto& child : children) DestroyNow(*child);
  const auto components = object.components_;
  // Every behaviour on the object is disabled before any component is destroyed, so an OnDestroy
  // never meets a sibling still enabled.
  for (const auto& component : components) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour && behaviour->enableCalled_) {
      behaviour->enableCalled_ = false;
      behaviour->OnDisable();
    }
  }
  for (const auto& component : components) DestroyComponentNow(*component);
}

void World::Detach(GameObject& object) {
  if (object.parent_) {
    auto& siblings = object.parent_->children_;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                  [&](const std::shared_ptr<GameObject>& c) { return c.get() == &object; }),
                   siblings.end());
    object.parent_ = nullptr;
  } else {
    ReleaseRoot(&object);
  }
}

void World::ProcessDestroyed() {
  // Destroyed objects are freed only at the end: a component queued while they go (added in a
  // destroy callback) still needs its owner.
  std::vector<std::shared_ptr<GameObject>> done;
  // Callbacks may destroy more objects or components, so this repeats until both queues stay
  // empty.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto components = std::move(componentDestroyQueue_);
    // The queue is taken over whole and emptied, since a moved-from vector has no promised
    // contents; callbacks then append to it without disturbing the loop.
    componentDestroyQueue_.clear();
    for (const auto& component : components) {
      DestroyComponentNow(*component);
      if (component->owner_) {
        auto& list = component->owner_->components_;
        list.erase(std::remove(list.begin(), list.end(), component), list.end());
      }
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (const auto& object : objects) {
      // Callbacks run while the object is still linked to its parent. A child queued both by
      // itself and under its parent is visited twice, but its cleared flags keep the callbacks
      // from running again.
      DestroyNow(*object);
      Detach(*object);
    }
    done.insert(done.end(), objects.begin(), objects.end());
  }
  if (behavioursDirty_) {
    for (auto* list : BehaviourLists()) {
      std::erase(*list, nullptr);
    }
    behavioursDirty_ = false;
  }
}

void World::DestroyNonPersistent() {
  // Systems are told while the objects are all still there.
  for (EngineSystem* system : systems_) system->SceneUnloading();
  const auto roots = roots_;
  for (const auto& root : roots) {
    // Only the flag on the root counts; its whole tree stays or goes with it.
    if (!root->persistent_) Destroy(root.get());
  }
  ProcessDestroyed();
}

void World::Reset() {
  const auto roots = roots_;
  for (const auto& root : roots) Destroy(root.get());
  ProcessDestroyed();
  // Destroy callbacks may have made new roots or scheduled new work. Everything left is dropped
  // here without callbacks, and persistent objects go as well; the systems stay registered.
  roots_.clear();
  for (auto* list : BehaviourLists()) list->clear();
  CallScheduler::Main().Clear();
  RoutineRunner::Main().Clear();
}

GameObject* World::Find(std::string_view nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (const auto& root : roots_) {
      // Roots may share a name: when the rest of the path is missing or inactive under one, the
      // next is tried.
      if (root->IsDestroyed() || root->Name() != rootName) continue;
      Transform* found = root->transform().Find(nameOrPath.substr(slash + 1));
      if (found && found->gameObject().ActiveInHierarchy()) return &found->gameObject();
    }
    return nullptr;
  }
  std::vector<GameObject*> stack;
  // Pushed in reverse so that the first root is popped first; with the children treated alike, the
  // search runs depth first in list order.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    GameObject* object = stack.back();
    stack.pop_back();
    if (object->IsDestroyed() || !object->activeInHierarchy_) continue;
    if (object->Name() == nameOrPath) return object;
    for (auto it = object->children_.rbegin(); it != object->children_.rend(); ++it) {
      stack.push_back(it->get());
    }
  }
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  std::vector<GameObject*> stack;
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    GameObject* object = stack.back();
    stack.pop_back();
    // Skipping here leaves out the whole branch, as its children are never pushed.
    if (object->IsDestroyed() || !object->activeInHierarchy_) continue;
    if (object->Tag() == tag) found.push_back(object);
    for (auto it = object->children_.rbegin(); it != object->children_.rend(); ++it) {
      stack.push_back(it->get());
    }
  }
  return found;
}

void World::RunStarts() {
  // The size is read anew each turn, so a behaviour added and enabled by another's Start is
  // started in this same call.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Behaviour* behaviour = pendingStart_[i];
    // A behaviour not yet enabled keeps its slot and is tried again on the next call.
    if (!behaviour || behaviour->started_ || behaviour->IsDestroyed() || !behaviour->enableCalled_) {
      continue;
    }
    behaviour->started_ = true;
    pendingStart_[i] = nullptr;
    behaviour->Start();
  }
  std::erase_if(pendingStart_, [](Behaviour* b) { return b == nullptr || b->started_; });
}

template <typename F>
void World::RunPass(std::vector<Behaviour*>& list, uint8_t noPass, F&& f) {
  bool dropped = false;
  // Behaviours added during the pass wait for the next one; the second bound covers a list that
  // shrinks meanwhile.
  const size_t count = list.size();
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    Behaviour* behaviour = list[i];
    if (behaviour && behaviour->started_ && behaviour->enableCalled_ && !behaviour->IsDestroyed()) {
      f(*behaviour);
      // A behaviour with this pass's bit in noPasses_ leaves this list alone and keeps its other
      // passes. The slot is compared first, because the call may have destroyed the behaviour and
      // emptied it.
      if (i < list.size() && list[i] == behaviour && (behaviour->noPasses_ & noPass)) {
        list[i] = nullptr;
        dropped = true;
      }
    }
  }
  if (dropped) std::erase(list, nullptr);
}

void World::RunFixedUpdate() {
  RunPass(fixedUpdaters_, Behaviour::kNoFixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
}

void World::RunUpdate() {
  RunPass(updaters_, Behaviour::kNoUpdate, [](Behaviour& b) { b.Update(); });
}

void World::RunLateUpdate() {
  RunPass(lateUpdaters_, Behaviour::kNoLateUpdate, [](Behaviour& b) { b.LateUpdate(); });
}

void World::BroadcastApplicationPause(bool paused) {
  const auto all = behaviours_;
  for (Behaviour* b : all) {
    // Disabled and inactive behaviours are told too; only OnCreate must have run.
    if (b && !b->IsDestroyed() && b->created_) b->OnApplicationPause(paused);
  }
}

void World::BroadcastApplicationFocus(bool focused) {
  const auto all = behaviours_;
  for (Behaviour* b : all) {
    if (b && !b->IsDestroyed() && b->created_) b->OnApplicationFocus(focused);
  }
}

void World::BroadcastApplicationQuit() {
  const auto all = behaviours_;
  for (Behaviour* b : all) {
    if (b && !b->IsDestroyed() && b->created_) b->OnApplicationQuit();
  }
}

void World::AddSystem(EngineSystem* system) {
  // Adding a system twice has no effect, so it hears of each unload once.
  if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) {
    systems_.push_back(system);
  }
}

void World::RemoveSystem(EngineSystem* system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

size_t World::BehaviourCount() const {
  // Slots emptied by destruction but not yet swept are left out of the count.
  return static_cast<size_t>(std::count_if(behaviours_.begin(), behaviours_.end(),
                                           [](Behaviour* b) { return b != nullptr; }));
}

namespace {
// Registers the full reset under the Objects stage.
const GlobalState::SignUp reset([] {
  World::Get().Reset();
}, GlobalState::Stage::Objects);
}  // namespace

}  // namespace engine
