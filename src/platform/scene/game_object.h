#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/lifetime.h"
#include "platform/scene/transform.h"

namespace engine {

class Component;

// A scene object: a name, tag, layer, active flag, transform and components. Objects are made
// and destroyed through the World; children belong to their parent.
class GameObject : public Lifetime, public std::enable_shared_from_this<GameObject> {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // Makes a new root object in the world.
  static GameObject* Create(std::string name = "GameObject");

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Destroyed objects read as none from the moment Destroy is called.
  bool IsDestroyed() const { return !IsAlive(); }

  // Components.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
  // Attaches a component made elsewhere; without callbacks its create callback is left to the
  // caller (loaders run it once the whole tree is read).
  void AttachComponent(const std::shared_ptr<Component>& component, bool runCallbacks);

  // Marks this root (or the root above it) to survive scene changes.
  void SetPersistent();
  bool IsPersistent() const;

  // The world's bookkeeping.
  GameObject* ParentObject() const { return parent_; }
  const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }
  uint64_t CreationIndex() const { return creationIndex_; }

 private:
  friend class World;
  friend class Transform;

  void UpdateActiveInHierarchy();
  void MarkDestroyed();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;
  uint64_t creationIndex_ = 0;
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  Transform transform_{*this};
};

}  // namespace engine

#include "platform/scene/game_object_templates.h"
