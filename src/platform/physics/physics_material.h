#pragma once
#include <memory>
#include <string>

#include "platform/reflect/field_codec.h"
#include "platform/resources/resources.h"

namespace engine {

// How the values of two touching colliders become one. When the two colliders ask for
// different rules the later one in this list wins.
enum class PhysicsMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

// Friction and bounciness of a collider's surface. Colliders share one material object, so code
// can tell materials apart by identity. Bullet knows one friction coefficient: contacts use the
// dynamic friction.
class PhysicsMaterial : public Resource {
 public:
  PhysicsMaterial() = default;
  PhysicsMaterial(std::string name, float dynamicFriction, float staticFriction, float bounciness,
                  PhysicsMaterialCombine frictionCombine = PhysicsMaterialCombine::Average,
                  PhysicsMaterialCombine bounceCombine = PhysicsMaterialCombine::Average);

  std::string name;
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
  PhysicsMaterialCombine frictionCombine = PhysicsMaterialCombine::Average;
  PhysicsMaterialCombine bounceCombine = PhysicsMaterialCombine::Average;

  // What a collider without a material of its own uses.
  static const PhysicsMaterial& Default();
};

float CombineMaterialValues(float a, PhysicsMaterialCombine ruleA, float b, PhysicsMaterialCombine ruleB);

// A material from JSON: {"name", "dynamicFriction", "staticFriction", "bounciness",
// "frictionCombine", "bounceCombine"}; every key is optional. Friction and bounciness are
// clamped to 0.. and 0..1. None, with the reason, when a value has the wrong type.
std::shared_ptr<PhysicsMaterial> ParsePhysicsMaterial(const Json& json, const std::string& fallbackName,
                                                      std::string* error);

}  // namespace engine
