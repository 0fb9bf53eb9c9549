#pragma once
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/engine_system.h"
#include "platform/scene/game_object.h"

namespace engine {

// Every live scene object, the behaviours in creation order, deferred destruction and the
// per-frame passes over the behaviours.
class World {
 public:
  static World& Get();

  GameObject* CreateObject(std::string name);
  // Destruction is deferred to the end of the frame; the object reads as none at once.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void ProcessDestroyed();
  // Destroys every root that is not persistent, now (scene change).
  void DestroyNonPersistent();
  // Destroys everything and forgets all systems' scene state (tests).
  void Reset();

  const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots_; }
  // An active object by name, or a path from a root ("Root/Child").
  GameObject* Find(std::string_view nameOrPath) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

  // Frame passes.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationFocus(bool focused);
  void BroadcastApplicationQuit();

  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);
  const std::vector<EngineSystem*>& Systems() const { return systems_; }

  size_t BehaviourCount() const;

  // Bookkeeping used by GameObject and Behaviour.
  void AdoptRoot(const std::shared_ptr<GameObject>& object);
  void ReleaseRoot(GameObject* object);
  void RegisterComponent(Component& component);
  void RunCreate(Component& component);
  void RefreshEnabled(Behaviour& behaviour);
  void HierarchyActivityChanged(GameObject& object);

 private:
  std::array<std::vector<Behaviour*>*, 5> BehaviourLists();
  // Runs one pass over its list, dropping the behaviours found to have no such pass.
  template <typename F>
  void RunPass(std::vector<Behaviour*>& list, uint8_t noPass, F&& f);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void Detach(GameObject& object);

  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<Behaviour*> behaviours_;
  // The behaviours in creation order still thought to have each pass.
  std::vector<Behaviour*> fixedUpdaters_, updaters_, lateUpdaters_;
  std::vector<Behaviour*> pendingStart_;
  std::vector<std::shared_ptr<GameObject>> destroyQueue_;
  std::vector<std::shared_ptr<Component>> componentDestroyQueue_;
  std::vector<EngineSystem*> systems_;
  uint64_t nextCreationIndex_ = 1;
  bool behavioursDirty_ = false;
};

template <typename T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (const auto& root : roots_) {
    if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (const auto& root : roots_) {
    auto more = root->GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

// Shorthands.
inline void Destroy(GameObject* object) { World::Get().Destroy(object); }
inline void Destroy(Component* component) { World::Get().Destroy(component); }

}  // namespace engine
