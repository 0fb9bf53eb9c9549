/*
 * Builds trees of game objects from JSON and writes live trees back as JSON. A build runs in fixed
 * stages: Builder::Build makes the objects and attaches components while queuing their field
 * values, ReadPendingFields then fills the fields, and Finish runs the components' creation step.
 * The order matters because a field may refer to an object that appears later in the tree. A clone
 * is a serialization followed by such a build, with TreeSaveContext writing references in the form
 * TreeLoadContext resolves.
 */
#include "platform/resources/object_template.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

// Counts templates inside templates, not children: Build raises the depth only when it enters a
// nested template.
constexpr int kMaxTemplateDepth = 16;
// Far above any scene of the game; nested templates multiply, so a few small files could
// otherwise ask for millions of objects.
constexpr int kMaxObjectsPerBuild = 100000;
// How a clone writes references: to objects outside the copied tree by their place in a list,
// to objects inside it by child indices, so that objects sharing a name stay apart.
constexpr std::string_view kExternalPrefix = "#ext:";
// "#tree:0/2" is the third child of the first child of the scope object.
constexpr std::string_view kIndexPrefix = "#tree:";

// Text that is empty, has other characters in it or overflows gives the largest size_t, which the
// callers' range checks then turn away.
size_t ParseIndex(std::string_view text) {
  size_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return static_cast<size_t>(-1);
  return value;
}

// Child indices joined by "/" from `root`; empty: the root itself.
GameObject* FollowIndices(GameObject* root, std::string_view path) {
  GameObject* current = root;
  while (current && !path.empty()) {
    const size_t slash = path.find('/');
    const size_t index = ParseIndex(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Limited before the cast, so that a huge number cannot wrap round to the index of some other
    // child.
    const int childIndex = index > INT32_MAX ? -1 : static_cast<int>(index);
    Transform* child = current->transform().GetChild(childIndex);
    current = child ? &child->gameObject() : nullptr;
  }
  return current;
}

// Field values waiting until the whole tree exists. The pointers are borrowed: the component and
// the JSON node must both live until ReadPendingFields is done.
struct PendingFields {
  Component* component;
  const Json* fields;
  GameObject* scope;        // paths resolve from here
  std::string source;
};

class TreeLoadContext : public LoadContext {
 public:
  std::string source;
  GameObject* scope = nullptr;
  const std::vector<GameObject*>* sceneRoots = nullptr;
  const std::vector<GameObject*>* externals = nullptr;
  std::string objectName;
  // Lets ReadPendingFields tell a field reader that reported its own error from one that only
  // returned false.
  int errors = 0;
  std::string currentField;

  std::string_view Source() const override { return source; }
  void Error(std::string message) override {
    ++errors;
    Log::Error(Str("[Resources] ", source, ": object \"", objectName, "\": field \"", currentField,
                   "\": ", message));
  }
  // Tries the clone forms first, then paths from the scene's roots, then paths from `scope`. Null
  // means that nothing was found; no error is logged here.
  GameObject* ResolveObject(std::string_view path) override {
    // A clone's own references (see TreeSaveContext); template files cannot use them.
    if (externals) {
      if (path.rfind(kExternalPrefix, 0) == 0) {
        const size_t index = ParseIndex(path.substr(kExternalPrefix.size()));
        // The comparison also catches ParseIndex's failure value, which is larger than any list.
        return index < externals->size() ? (*externals)[index] : nullptr;
      }
      if (path.rfind(kIndexPrefix, 0) == 0) {
        return FollowIndices(scope, path.substr(kIndexPrefix.size()));
      }
    }
    // In a scene file the first step names a root: "Car/Wheel" looks for "Wheel" under a root
    // called "Car". Roots may share a name, so when one lacks the rest of the path the search goes
    // on to the next.
    if (sceneRoots && !scope) {
      const size_t slash = path.find('/');
      const std::string_view rootName = path.substr(0, slash);
      for (GameObject* root : *sceneRoots) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
      }
      return nullptr;
    }
    if (!scope) return nullptr;
    if (path == ".") return scope;
    Transform* t = scope->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
  }
};

class Builder {
 public:
  std::vector<PendingFields> pending;
  // In order of attachment, which puts an object's components ahead of those of its children;
  // Finish keeps this order.
  std::vector<Component*> created;
  bool sceneMode = false;  // top-level paths start at a root's name
  std::vector<std::string> openTemplates;  // the templates being built, outermost first
  // Shared by everything one Builder makes, nested templates and all roots of a scene included.
  int objectsMade = 0;
  bool tooManyObjects = false;  // the build is refused whole

  GameObject* Build(const Json& node, const std::string& source, GameObject* parent,
                    GameObject* scope, int depth);

 private:
  void ApplyNode(const Json& node, GameObject& object, const std::string& source);
  // Where paths written beside a nested template resolve: the outer tree, or the scene file.
  GameObject* OuterScope(GameObject* scope, GameObject* object, int depth) const {
    // A null scope at depth 0 of a scene means that paths start at the roots, so it stays null.
    // Elsewhere null means there is no outer tree yet, and the object itself is the scope.
    if (scope || (sceneMode && depth == 0)) return scope;
    return object;
  }
  void AddComponents(const Json& node, GameObject& object, GameObject* scope,
                     const std::string& source);
};

// Touches only the parts of the pose that the node gives. A nested template's root relies on this:
// it keeps its own scale when the outer node sets just a position.
void ReadPose(const Json& node, GameObject& object, const std::string& source) {
  TreeLoadContext context;
  context.source = source;
  context.objectName = object.Name();
  Transform& t = object.transform();
  auto vec = [&](const char* key, Vector3& out) {
    auto it = node.find(key);
    if (it == node.end()) return false;
    context.currentField = key;
    if (!ReadField(*it, out, context)) {
      context.Error("expected three numbers");
      return false;
    }
    return true;
  };
  Vector3 v;
  if (vec("position", v)) t.SetLocalPosition(v);
  if (vec("scale", v)) t.SetLocalScale(v);
  auto rotation = node.find("rotation");
  if (rotation != node.end()) {
    // Four numbers are a quaternion, three are Euler angles; other shapes go to the three-number
    // reader, which reports them.
    if (rotation->is_array() && rotation->size() == 4) {
      Vector4 q;
      context.currentField = "rotation";
      if (ReadField(*rotation, q, context)) {
        // The JSON order is x, y, z, w, as SerializeNode writes it, while the constructor takes w
        // first.
        t.SetLocalRotation(Quaternion(q.w, q.x, q.y, q.z));
      } else {
        context.Error("expected four numbers");
      }
    } else if (vec("rotation", v)) {
      t.SetLocalEulerAngles(v);
    }
  }
}

// A logged error naming the file and the object when the node's key holds another JSON type.
bool HasWrongType(const Json& node, const char* key, bool (Json::*is)() const, const char* wanted,
                  const std::string& source, const std::string& objectName) {
  auto it = node.find(key);
  // An absent key is not a wrong type, so the callers still have to look the key up after a false
  // result.
  if (it == node.end() || ((*it).*is)()) return false;
  Log::Error(Str("[Resources] ", source, ": object \"", objectName, "\": \"", key, "\" is not ",
                 wanted));
  return true;
}

// Runs once on a new object and again, with the outer node, on the root of a nested template;
// absent keys leave what is there. The name is set first, so later messages carry it.
void Builder::ApplyNode(const Json& node, GameObject& object, const std::string& source) {
  if (!HasWrongType(node, "name", &Json::is_string, "a text", source, object.Name())) {
    if (auto it = node.find("name"); it != node.end()) object.SetName(it->get<std::string>());
  }
  if (!HasWrongType(node, "tag", &Json::is_string, "a text", source, object.Name())) {
    if (auto it = node.find("tag"); it != node.end()) object.SetTag(it->get<std::string>());
  }
  if (auto it = node.find("layer"); it != node.end()) {
    // Stays or becomes -1 when the value is unusable, and the object then keeps the layer it had.
    int layer = -1;
    if (it->is_string()) {
      layer = Layers::FromName(it->get<std::string>());
      if (layer < 0) {
        Log::Error(Str("[Resources] ", source, ": object \"", object.Name(), "\": unknown layer \"",
                       it->get<std::string>(), "\""));
      }
    } else if (!detail::ReadInteger(*it, layer) || layer < 0 || layer >= Layers::kCount) {
      Log::Error(Str("[Resources] ", source, ": object \"", object.Name(),
                     "\": \"layer\" is neither a layer name nor a layer number"));
      layer = -1;
    }
    if (layer >= 0) object.SetLayer(layer);
  }
  ReadPose(node, object, source);
  if (!HasWrongType(node, "active", &Json::is_boolean, "true or false", source, object.Name())) {
    if (auto it = node.find("active"); it != node.end()) object.SetActive(it->get<bool>());
  }
}

// A bad entry is logged and skipped, and the rest of the list is still attached.
void Builder::AddComponents(const Json& node, GameObject& object, GameObject* scope,
                            const std::string& source) {
  auto list = node.find("components");
  if (list == node.end()) return;
  if (!list->is_array()) {
    Log::Error(Str("[Resources] ", source, ": \"components\" of ", object.Name(), " is not a list"));
    return;
  }
  for (const Json& entry : *list) {
    if (!entry.is_object()) {
      Log::Error(Str("[Resources] ", source, ": a component of ", object.Name(),
                     " is not a JSON object"));
      continue;
    }
    auto typeField = entry.find("type");
    if (typeField == entry.end() || !typeField->is_string()) {
      Log::Error(Str("[Resources] ", source, ": a component of ", object.Name(),
                     " has no \"type\" text"));
      continue;
    }
    const std::string typeName = typeField->get<std::string>();
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type || !type->CanCreate()) {
      Log::Error(Str("[Resources] ", source, ": unknown component type \"", typeName, "\" on ",
                     object.Name()));
      continue;
    }
    auto made = std::dynamic_pointer_cast<Component>(type->Create());
    if (!made) {
      Log::Error(Str("[Resources] ", source, ": type \"", typeName, "\" is not a component"));
      continue;
    }
    object.AttachComponent(made, false);
    created.push_back(made.get());
    // Only queued here: the objects its paths name may not be built yet.
    if (auto fields = entry.find("fields"); fields != entry.end()) {
      pending.push_back({made.get(), &*fields, scope, source});
    }
  }
}

// Returns null when the node itself cannot be built. The loop over children ignores that result,
// so one bad child is left out while its parent and siblings stay.
GameObject* Builder::Build(const Json& node, const std::string& source, GameObject* parent,
                           GameObject* scope, int depth) {
  // Once the limit is passed, each further call ends here and the recursion unwinds quickly.
  if (tooManyObjects) return nullptr;
  if (!node.is_object()) {
    Log::Error(Str("[Resources] ", source, ": an object entry is not a JSON object"));
    return nullptr;
  }
  if (depth > kMaxTemplateDepth) {
    Log::Error(Str("[Resources] ", source, ": templates nested too deeply (a cycle?)"));
    return nullptr;
  }
  GameObject* object = nullptr;
  auto nested = node.find("template");
  if (nested != node.end()) {
    if (!nested->is_string()) {
      Log::Error(Str("[Resources] ", source, ": \"template\" of a child of ",
                     parent ? parent->Name() : std::string("the root"), " is not a text"));
      return nullptr;
    }
    const std::string path = nested->get<std::string>();
    // The list holds the templates open on the current branch only. Using B twice side by side
    // within A is allowed; A holding B holding A is refused at the second A.
    if (std::find(openTemplates.begin(), openTemplates.end(), path) != openTemplates.end()) {
      // Refused at once: each level could otherwise multiply the objects made.
      Log::Error(Str("[Resources] ", source, ": template \"", path, "\" contains itself"));
      return nullptr;
    }
    auto inner = Resources::Load<ObjectTemplate>(path);
    if (!inner) {
      Log::Error(Str("[Resources] ", source, ": missing template \"", path, "\""));
      return nullptr;
    }
    openTemplates.push_back(path);
    // The null scope makes the template's root the scope of its own paths, so they work the same
    // wherever it is nested. The raised depth also takes it out of the scene-root case.
    object = Build(inner->Root(), path, parent, nullptr, depth + 1);
    openTemplates.pop_back();
    if (!object) return nullptr;
    // Applied after the inner build, so that values written beside "template" replace the
    // template's own.
    ApplyNode(node, *object, source);
    // Field overrides of the nested root's components, with paths from the outer tree.
    if (HasWrongType(node, "fields", &Json::is_object, "a JSON object", source, object->Name())) {
      // reported; the template keeps its own values
    } else if (auto overrides = node.find("fields"); overrides != node.end()) {
      // Keys are component type names, and an override goes to each component of that type on the
      // root. It is queued after the template's own fields, and since the queue is read in order,
      // the override has the last word.
      for (auto& [typeName, fields] : overrides->items()) {
        bool matched = false;
        for (const auto& component : object->Components()) {
          const TypeInfo* type = component->Type();
          if (type && type->Name() == typeName) {
            pending.push_back({component.get(), &fields, OuterScope(scope, object, depth), source});
            matched = true;
          }
        }
        if (!matched) {
          Log::Error(Str("[Resources] ", source, ": override for \"", typeName,
                         "\" matches no component of ", object->Name()));
        }
      }
    }
  } else {
    // Nodes that name a template are not counted here, because the inner Build counts the object
    // it makes.
    if (++objectsMade > kMaxObjectsPerBuild) {
      Log::Error(Str("[Resources] ", source, ": more than ", kMaxObjectsPerBuild,
                     " objects under ", parent ? parent->Name() : std::string("the root"),
                     "; the whole build is refused"));
      tooManyObjects = true;
      return nullptr;
    }
    object = World::Get().CreateObject("GameObject");
    // Parented before the pose is read, without keeping the world position, so "position" and the
    // others are local to the parent.
    if (parent) object->transform().SetParent(&parent->transform(), false);
    // The first object of a tree becomes the scope for all below it. In a scene file, scope stays
    // null for roots and their plain children, and their paths start at a root's name.
    if (!scope && !(sceneMode && depth == 0)) scope = object;
    ApplyNode(node, *object, source);
    AddComponents(node, *object, scope, source);
  }
  if (auto children = node.find("children"); children != node.end()) {
    if (!children->is_array()) {
      Log::Error(Str("[Resources] ", source, ": \"children\" of ", object->Name(), " is not a list"));
    } else {
      // Children written beside a nested template are added to those it made, but belong to the
      // outer file, so their paths resolve in the outer tree.
      GameObject* childScope = nested != node.end() ? OuterScope(scope, object, depth) : scope;
      for (const Json& child : *children) {
        Build(child, source, object, childScope, depth);
        if (tooManyObjects) break;
      }
    }
  }
  return object;
}

// Takes two passes over the queue: the first sets all fields, and the second runs the checks,
// which may look at other components and so need those fields in place.
void ReadPendingFields(Builder& builder, const std::vector<GameObject*>* sceneRoots,
                       const std::vector<GameObject*>* externals) {
  for (const PendingFields& entry : builder.pending) {
    const std::string& objectName = entry.component->gameObject().Name();
    if (!entry.fields->is_object()) {
      Log::Error(Str("[Resources] ", entry.source, ": object \"", objectName,
                     "\": \"fields\" is not a JSON object"));
      continue;
    }
    TreeLoadContext context;
    context.source = entry.source;
    context.objectName = objectName;
    context.scope = entry.scope;
    context.sceneRoots = sceneRoots;
    context.externals = externals;
    const TypeInfo* type = entry.component->Type();
    for (auto& [name, value] : entry.fields->items()) {
      context.currentField = name;
      const FieldInfo* field = type ? type->FindField(name) : nullptr;
      if (!field) {
        Log::Error(Str("[Resources] ", entry.source, ": object \"", objectName,
                       "\": unknown field \"", name, "\" of ", type ? type->Name() : "?"));
        continue;
      }
      // The general message is added only when the reader failed without reporting a reason
      // itself.
      const int before = context.errors;
      if (!field->read(*entry.component, value, context) && context.errors == before) {
        context.Error("value has the wrong type");
      }
    }
  }
  // Checks that need the whole tree, such as method names of referenced behaviours.
  for (const PendingFields& entry : builder.pending) {
    const TypeInfo* type = entry.component->Type();
    if (!type || !entry.fields->is_object()) continue;
    for (auto& [name, value] : entry.fields->items()) {
      const FieldInfo* field = type->FindField(name);
      // Only fields named in the JSON are checked; the check gets the component and so sees the
      // value after reading, not the JSON.
      if (!field || !field->check) continue;
      const std::string problem = field->check(*entry.component);
      if (!problem.empty()) {
        Log::Error(Str("[Resources] ", entry.source, ": object \"",
                       entry.component->gameObject().Name(), "\": field \"", name, "\": ", problem));
      }
    }
  }
}

// Must follow ReadPendingFields, so that creation code sees the JSON values on its own component
// and on the others of the build.
void Finish(Builder& builder) {
  for (Component* component : builder.created) World::Get().RunCreate(*component);
}

// The parent comes first: position and rotation are world values, and a later change of parent
// could move the object away from them.
void PlaceRoot(GameObject& root, const SpawnOptions& options) {
  if (options.parent) root.transform().SetParent(options.parent, options.worldPositionStays);
  if (options.position) root.transform().SetPosition(*options.position);
  if (options.rotation) root.transform().SetRotation(*options.rotation);
}

GameObject* BuildOne(const Json& root, const std::string& source, const SpawnOptions& options,
                     const std::vector<GameObject*>* externals) {
  Builder builder;
  // The outermost source counts as open too, so a template that nests its own path is caught at
  // the first level.
  builder.openTemplates.push_back(source);
  GameObject* object = builder.Build(root, source, nullptr, nullptr, 0);
  if (builder.tooManyObjects) {
    // The partial tree is destroyed before its fields are read and before Finish, so RunCreate is
    // not called on its components.
    if (object) World::Get().Destroy(object);
    return nullptr;
  }
  if (!object) return nullptr;
  // Placed before Finish, so that creation code finds the object at its final parent and position.
  PlaceRoot(*object, options);
  ReadPendingFields(builder, nullptr, externals);
  Finish(builder);
  return object;
}

// Written children: the live ones, in order.
std::vector<const GameObject*> LiveChildren(const GameObject& object) {
  // SerializeNode and IndexAmongLive must both use this list. If one counted destroyed children,
  // the indices in a clone's references would point at the wrong copies.
  std::vector<const GameObject*> children;
  for (const auto& child : object.Children()) {
    if (!child->IsDestroyed()) children.push_back(child.get());
  }
  return children;
}

class TreeSaveContext : public SaveContext {
 public:
  // forClone: references as the clone's loader reads them back; otherwise paths of names.
  TreeSaveContext(const GameObject& root, bool forClone) : root_(root), forClone_(forClone) {}
  // The N in "#ext:N" is a position in this list. Clone passes the list to the build, which needs
  // it until the fields are read.
  std::vector<GameObject*> externals;

  std::string PathOf(const GameObject* object) override {
    if (!object) return {};
    if (object == &root_) return ".";
    // A path of names cannot lead out of the tree, so without forClone an outside object is
    // written as empty text.
    if (!object->transform().IsChildOf(root_.transform())) {
      if (!forClone_) return {};
      // Outside the tree: kept as a reference to the same object.
      externals.push_back(const_cast<GameObject*>(object));
      return std::string(kExternalPrefix) + std::to_string(externals.size() - 1);
    }
    std::string path;
    // Walks up from the object and puts each step in front: "Wheel" and then "Body" give
    // "Body/Wheel". The root adds no step, since paths are read from there.
    for (const GameObject* o = object; o != &root_; o = o->ParentObject()) {
      const std::string step = forClone_ ? std::to_string(IndexAmongLive(*o)) : o->Name();
      path = path.empty() ? step : step + "/" + path;
    }
    return forClone_ ? std::string(kIndexPrefix) + path : path;
  }

 private:
  static size_t IndexAmongLive(const GameObject& object) {
    const auto siblings = LiveChildren(*object.ParentObject());
    for (size_t i = 0; i < siblings.size(); ++i) {
      if (siblings[i] == &object) return i;
    }
    // Reached when the object is destroyed and so not in the list; no copied child has this index.
    return siblings.size();
  }
  const GameObject& root_;
  bool forClone_;
};

// Writes what the tree holds now, so objects that came from nested templates appear as plain
// nodes. One context serves the whole recursion, which keeps the external numbers unique.
Json SerializeNode(const GameObject& object, TreeSaveContext& context) {
  Json node;
  node["name"] = object.Name();
  node["tag"] = object.Tag();
  node["layer"] = object.Layer();
  node["active"] = object.ActiveSelf();
  const Transform& t = object.transform();
  node["position"] = WriteField(t.LocalPosition(), context);
  const Quaternion q = t.LocalRotation();
  node["rotation"] = Json::array({q.x, q.y, q.z, q.w});
  node["scale"] = WriteField(t.LocalScale(), context);
  Json components = Json::array();
  for (const auto& component : object.Components()) {
    if (component->IsDestroyed()) continue;
    const TypeInfo* type = component->Type();
    if (!type) {
      Log::Warning(Str("[Resources] A component of ", object.Name(),
                       " has no registered type and is not copied"));
      continue;
    }
    Json fields = Json::object();
    for (const FieldInfo* field : type->AllFields()) fields[field->name] = field->write(*component, context);
    components.push_back({{"type", type->Name()}, {"fields", fields}});
  }
  node["components"] = components;
  Json children = Json::array();
  for (const GameObject* child : LiveChildren(object)) {
    children.push_back(SerializeNode(*child, context));
  }
  node["children"] = children;
  return node;
}

}  // namespace

GameObject* Instantiate(const ObjectTemplate& objectTemplate, const SpawnOptions& options) {
  return BuildOne(objectTemplate.Root(), objectTemplate.Path(), options, nullptr);
}

GameObject* InstantiateJson(const Json& root, const std::string& source, const SpawnOptions& options) {
  return BuildOne(root, source, options, nullptr);
}

// All roots share one Builder, and the fields are read after the last root is built, so roots may
// refer to each other in either direction. A bad root is left out and the others stay.
std::vector<GameObject*> InstantiateRoots(const Json& roots, const std::string& source) {
  std::vector<GameObject*> made;
  if (!roots.is_array()) {
    Log::Error(Str("[Resources] ", source, ": \"objects\" is not a list"));
    return made;
  }
  Builder builder;
  builder.sceneMode = true;
  for (const Json& root : roots) {
    if (GameObject* object = builder.Build(root, source, nullptr, nullptr, 0)) made.push_back(object);
  }
  // The object limit is the exception to that: passing it also removes the roots already finished.
  if (builder.tooManyObjects) {
    for (GameObject* object : made) World::Get().Destroy(object);
    return {};
  }
  // `made` serves as the list of roots in which paths with a null scope look up their first step.
  ReadPendingFields(builder, &made, nullptr);
  Finish(builder);
  return made;
}

Json Serialize(const GameObject& root) {
  TreeSaveContext context(root, false);
  return SerializeNode(root, context);
}

GameObject* Clone(const GameObject& original, const SpawnOptions& options) {
  TreeSaveContext context(original, true);
  Json json = SerializeNode(original, context);
  // The copy is a root: it starts where the original stands in the world.
  const Transform& t = original.transform();
  const Quaternion rotation = t.Rotation();
  SaveContext& save = context;
  // Replaces the local pose SerializeNode wrote. A child at local x 2 under an unturned, unscaled
  // parent at x 10 is written as 12, and so the copy starts there without that parent.
  json["position"] = WriteField(t.Position(), save);
  json["rotation"] = Json::array({rotation.x, rotation.y, rotation.z, rotation.w});
  json["scale"] = WriteField(t.LossyScale(), save);
  // The non-null list is what switches on the "#ext:" and "#tree:" forms in ResolveObject.
  return BuildOne(json, "clone of " + original.Name(), options, &context.externals);
}

}  // namespace engine
