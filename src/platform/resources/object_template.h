#pragma once
#include <string>
#include <vector>

#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"

namespace engine {

// An object tree described in JSON:
//   {"name", "tag", "layer" (name or number), "active", "position", "rotation" ([x,y,z] Euler
//    degrees or [x,y,z,w]), "scale", "components": [{"type", "fields": {...}}],
//    "children": [ ...objects, or {"template": "Prefabs/Wheel", <overrides>} ]}
// A nested template takes the outer node's name, tag, layer, active flag, pose, "fields"
// ({"TypeName": {...}} merged into its root's components) and extra "children".
class ObjectTemplate : public Resource {
 public:
  explicit ObjectTemplate(Json root) : root_(std::move(root)) {}
  const Json& Root() const { return root_; }

 private:
  Json root_;
};

struct SpawnOptions {
  Transform* parent = nullptr;
  bool worldPositionStays = true;
  const Vector3* position = nullptr;     // world position of the clone's root
  const Quaternion* rotation = nullptr;  // world rotation of the clone's root
};

// Builds the tree, reads every field (references by path inside the tree), then runs each
// component's create callback in order. Unknown types and fields, bad values and missing
// references are logged naming the source and the name, and skipped.
GameObject* Instantiate(const ObjectTemplate& objectTemplate, const SpawnOptions& options = {});
GameObject* InstantiateJson(const Json& root, const std::string& source, const SpawnOptions& options = {});
// The roots of a scene file, built together so that references can cross between them.
std::vector<GameObject*> InstantiateRoots(const Json& roots, const std::string& source);
// A copy of a live object tree; references inside the tree point into the copy, references
// outside it stay as they were.
GameObject* Clone(const GameObject& original, const SpawnOptions& options = {});

// The tree as template JSON (what Clone copies); also used to print objects.
Json Serialize(const GameObject& root);

}  // namespace engine
