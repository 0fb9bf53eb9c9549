#pragma once
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

// The root of the one object that outlives every scene change; managers are created below it.
class PersistentAnchor {
 public:
  // The anchor's node, made on first use.
  static engine::Transform* Get();
  // Makes the anchor when there is none. An anchor whose object was destroyed (only a reset
  // world does that) counts as none, so no caller is handed a dead node.
  static void Create();
  static bool Created() { return static_cast<bool>(anchor); }

 private:
  static engine::Ref<engine::GameObject> anchor;
};
