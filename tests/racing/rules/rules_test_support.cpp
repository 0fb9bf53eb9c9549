/*
 * Builds checkpoint gates and car sensors for the rules tests and drives them without the physics.
 * BuildGates writes a scene description as JSON and instantiates it, and Gate, Zone and LitGates
 * then look into the set it returns. Enter hands a sensor from CarSensor straight to the handlers
 * of a zone. The names of the objects tie it together: references in the JSON and the lookup in
 * Zone both use the "Gate<k>" paths.
 */
#include "rules_test_support.h"

#include "platform/physics/collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/resources/object_template.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/world.h"
#include "racing/track/checkpoint.h"
#include "racing/track/checkpoint_set.h"
#include "racing/vehicle/car_collider.h"

namespace rules_test {

namespace {

engine::Json TriggerZone(const std::string& gate, const std::string& name, float x, const char* passType) {
  return {{"name", name},
          {"position", {x, 0.0, 0.0}},
          {"components",
           {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}, {"center", {0.0, 2.0, 0.0}}, {"size", {5.0, 4.0, 1.0}}}}},
            {{"type", "CheckpointTrigger"}, {"fields", {{"checkpoint", gate + "#Checkpoint"}, {"passType", passType}}}}}}};
}

engine::Json Ring(const std::string& name) {
  return {{"name", name}, {"components", {{{"type", "MeshRenderer"}, {"fields", {{"materials", {"Materials/Blue"}}}}}}}};
}

}  // namespace

CheckpointSet* BuildGates(int gates, const std::string& rootName) {
  // Both start as explicit arrays, so zero gates still give empty lists. The order of refs is the
  // order of the gates in the set, which Gate and LitGates rely on.
  engine::Json refs = engine::Json::array();
  engine::Json children = engine::Json::array();
  for (int k = 0; k < gates; ++k) {
    const std::string gate = "Gate" + std::to_string(k);
    refs.push_back(gate + "#Checkpoint");
    children.push_back(
        {{"name", gate},
         {"position", {0.0, 0.0, 10.0 + 10.0 * k}},
         {"components",
          {{{"type", "Checkpoint"},
            {"fields",
             {{"ringParent", gate + "/Ring"},
              {"rings", {gate + "/Ring/Ring0#MeshRenderer", gate + "/Ring/Ring1#MeshRenderer"}}}}}}},
         {"children",
          {{{"name", "Ring"}, {"position", {0.0, 4.0, 0.0}}, {"scale", {4.0, 4.0, 4.0}}, {"children", {Ring("Ring0"), Ring("Ring1")}}},
           TriggerZone(gate, "Perfect", 0.0f, "Perfect"), TriggerZone(gate, "FailLeft", -5.0f, "Fail"),
           TriggerZone(gate, "FailRight", 5.0f, "Fail")}}});
  }
  // Only one run per scene: a set the track made for the debug map would hear these gates too.
  for (CheckpointSet* other : engine::World::Get().FindObjectsOfType<CheckpointSet>(true)) {
    engine::World::Get().Destroy(&other->gameObject());
  }
  // The old sets are destroyed before this point, otherwise the loop above would find and remove
  // the new one as well.
  const engine::Json root = {
      {"name", rootName}, {"components", {{{"type", "CheckpointSet"}, {"fields", {{"checkpoints", refs}}}}}}, {"children", children}};
  engine::GameObject* made = engine::InstantiateJson(root, "checkpoint fixture");
  // Null means that nothing was instantiated or that the root carries no CheckpointSet.
  return made ? made->GetComponent<CheckpointSet>() : nullptr;
}

// An index outside the set throws from at(). A negative one does too, as the cast turns it into a
// huge value.
Checkpoint* Gate(CheckpointSet& set, int gate) { return set.checkpoints.at(static_cast<size_t>(gate)).Get(); }

// Looks the zone up by path, such as "Gate1/FailLeft", and gives null when there is no such child.
engine::GameObject* Zone(CheckpointSet& set, int gate, const std::string& zone) {
  engine::Transform* found = set.transform().Find("Gate" + std::to_string(gate) + "/" + zone);
  return found ? &found->gameObject() : nullptr;
}

// The returned collider is also the way to the car object, which the caller can reach through it.
engine::Collider* CarSensor(const std::string& name, const engine::Vector3& position) {
  engine::GameObject* car = engine::GameObject::Create(name);
  car->transform().SetPosition(position);
  auto* sphere = car->AddComponent<engine::SphereCollider>();
  sphere->SetRadius(0.5f);
  sphere->SetTrigger(true);
  car->AddComponent<CarCollider>();
  return sphere;
}

// Calls OnTriggerEnter directly, so where the sensor stands makes no difference. Components that
// are not behaviours, such as the box itself, drop out at the cast, and disabled behaviours are
// passed over.
void Enter(engine::GameObject& zone, engine::Collider& sensor) {
  if (!zone.ActiveInHierarchy()) return;
  for (const auto& component : zone.Components()) {
    auto* behaviour = dynamic_cast<engine::Behaviour*>(component.get());
    if (behaviour && behaviour->IsActiveAndEnabled()) behaviour->OnTriggerEnter(sensor);
  }
}

// Reads each gate's own active flag, not that of its parents. An empty reference counts as unlit,
// so three gates with just the first one on give "100".
std::string LitGates(CheckpointSet& set) {
  std::string lit;
  for (const auto& gate : set.checkpoints) lit += gate && gate->gameObject().ActiveSelf() ? '1' : '0';
  return lit;
}

}  // namespace rules_test
