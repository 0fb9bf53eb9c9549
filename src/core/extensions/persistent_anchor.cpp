/*
 * Makes one persistent object on demand, holds it in a static reference and hands out its
 * transform.
 */
#include "core/extensions/persistent_anchor.h"

#include "platform/scene/game_object.h"

engine::Ref<engine::GameObject> PersistentAnchor::anchor;

engine::Transform* PersistentAnchor::Get() {
  Create();
  return &anchor->transform();
}

void PersistentAnchor::Create() {
  // Repeated calls share the object already held.
  if (anchor) return;
  engine::GameObject* object = engine::GameObject::Create("PersistentAnchor");
  object->SetPersistent();
  anchor.Reset(object);
}
