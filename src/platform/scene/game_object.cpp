/*
 * Keeps an object's activity, components and end of life in step with the World. Activity is
 * cached per object and pushed down the tree on a change, while persistence is stored on the root
 * alone. MarkDestroyed ends lifetimes but leaves the component and child lists as they are.
 */
#include "platform/scene/game_object.h"

#include "platform/base/log.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"
#include "platform/schedule/call_scheduler.h"
#include "platform/schedule/routine_runner.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return World::Get().CreateObject(std::move(name)); }

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) {
    Log::Error(Str("[GameObject] Layer ", layer, " of ", name_, " is outside 0..31"));
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || IsDestroyed()) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // When a parent goes inactive, a child already switched off itself stays unchanged, so its whole
  // subtree is skipped.
  if (now == activeInHierarchy_) return;
  // Must be set before the children are visited, since they read it through parent_.
  activeInHierarchy_ = now;
  World::Get().HierarchyActivityChanged(*this);
  // A copy, so the loop stays valid if children_ changes while it runs.
  const auto children = children_;
  for (const auto& child : children) child->UpdateActiveInHierarchy();
}

void GameObject::AttachComponent(const std::shared_ptr<Component>& component, bool runCallbacks) {
  component->owner_ = this;
  components_.push_back(component);
  World::Get().RegisterComponent(*component);
  // Added to an object already destroyed: it goes with the object, without callbacks.
  if (IsDestroyed()) {
    // Owner, list entry and registration are already in place by now, so Destroy gets a fully
    // attached component.
    World::Get().Destroy(component.get());
    return;
  }
  if (runCallbacks) World::Get().RunCreate(*component);
}

void GameObject::SetPersistent() {
  GameObject* root = this;
  while (root->parent_) root = root->parent_;
  root->persistent_ = true;
}

bool GameObject::IsPersistent() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->persistent_;
}

void GameObject::MarkDestroyed() {
  if (IsDestroyed()) return;
  EndLife();
  for (const auto& component : components_) {
    // One destroyed earlier on its own has already ended its life.
    if (component->IsDestroyed()) continue;
    CallScheduler::Main().CancelAll(component.get());
    RoutineRunner::Main().StopAll(component.get());
    component->EndLife();
  }
  for (const auto& child : children_) child->MarkDestroyed();
}

}  // namespace engine
