/*
 * Combines the surface values of two touching colliders and reads materials from JSON. Parsing
 * starts from a default material, and each reader overwrites its field only when the key is
 * present and valid, so absent keys keep their defaults. The first bad value ends the parse and
 * the partly filled material is dropped. The numbers of the combine enum matter in both halves:
 * they rank the rules and they index the names accepted in JSON.
 */
#include "platform/physics/physics_material.h"

#include <algorithm>
#include <cmath>

namespace engine {

PhysicsMaterial::PhysicsMaterial(std::string name_, float dynamicFriction_, float staticFriction_,
                                 float bounciness_, PhysicsMaterialCombine frictionCombine_,
                                 PhysicsMaterialCombine bounceCombine_)
    : name(std::move(name_)),
      dynamicFriction(dynamicFriction_),
      staticFriction(staticFriction_),
      bounciness(bounciness_),
      frictionCombine(frictionCombine_),
      bounceCombine(bounceCombine_) {}

const PhysicsMaterial& PhysicsMaterial::Default() {
  // Built on the first call and shared from then on, so comparing addresses recognizes the default
  // material.
  static const PhysicsMaterial material("Default", 0.6f, 0.6f, 0.0f);
  return material;
}

float CombineMaterialValues(float a, PhysicsMaterialCombine ruleA, float b, PhysicsMaterialCombine ruleB) {
  // The enum compares by its numbers, so the order of the two colliders does not matter. With 0.6
  // under Average (0) and 0.5 under Multiply (2), Multiply wins and gives 0.3.
  switch (std::max(ruleA, ruleB)) {
    case PhysicsMaterialCombine::Average:
      return (a + b) * 0.5f;
    case PhysicsMaterialCombine::Minimum:
      return std::min(a, b);
    case PhysicsMaterialCombine::Multiply:
      return a * b;
    case PhysicsMaterialCombine::Maximum:
      return std::max(a, b);
  }
  // Reached only by a value outside the enum, such as one cast from an int; it is treated as
  // Average.
  return (a + b) * 0.5f;
}

namespace {

bool ReadNumber(const Json& json, const char* key, float& value, std::string* error) {
  // A missing key counts as success and leaves `value` as it was; false means present but
  // unusable.
  if (!json.contains(key)) return true;
  const Json& v = json.at(key);
  if (!v.is_number() || !std::isfinite(v.get<double>())) {
    if (error) *error = std::string("\"") + key + "\" is not a number";
    return false;
  }
  value = v.get<float>();
  return true;
}

bool ReadCombine(const Json& json, const char* key, PhysicsMaterialCombine& value, std::string* error) {
  if (!json.contains(key)) return true;
  const Json& v = json.at(key);
  // The order must match PhysicsMaterialCombine, because the index found is cast straight to it.
  // Names must match exactly, including case.
  static const char* const kNames[] = {"Average", "Minimum", "Multiply", "Maximum"};
  if (v.is_string()) {
    for (int i = 0; i < 4; ++i) {
      if (v.get<std::string>() == kNames[i]) {
        value = static_cast<PhysicsMaterialCombine>(i);
        return true;
      }
    }
  }
  if (error) *error = std::string("\"") + key + "\" is not one of Average, Minimum, Multiply, Maximum";
  return false;
}

}  // namespace

std::shared_ptr<PhysicsMaterial> ParsePhysicsMaterial(const Json& json, const std::string& fallbackName,
                                                      std::string* error) {
  if (!json.is_object()) {
    if (error) *error = "not a JSON object";
    return nullptr;
  }
  auto material = std::make_shared<PhysicsMaterial>();
  // Stays only when the JSON has no "name"; an empty string given there replaces it.
  material->name = fallbackName;
  if (json.contains("name")) {
    if (!json.at("name").is_string()) {
      if (error) *error = "\"name\" is not a string";
      return nullptr;
    }
    material->name = json.at("name").get<std::string>();
  }
  // The chain stops at the first failure, so `error` names the first bad key in this order.
  if (!ReadNumber(json, "dynamicFriction", material->dynamicFriction, error) ||
      !ReadNumber(json, "staticFriction", material->staticFriction, error) ||
      !ReadNumber(json, "bounciness", material->bounciness, error) ||
      !ReadCombine(json, "frictionCombine", material->frictionCombine, error) ||
      !ReadCombine(json, "bounceCombine", material->bounceCombine, error)) {
    return nullptr;
  }
  // Numbers out of range are corrected, not rejected: a friction of -0.2 becomes 0 and a
  // bounciness of 1.5 becomes 1.
  material->dynamicFriction = std::max(material->dynamicFriction, 0.0f);
  material->staticFriction = std::max(material->staticFriction, 0.0f);
  material->bounciness = std::clamp(material->bounciness, 0.0f, 1.0f);
  return material;
}

}  // namespace engine
