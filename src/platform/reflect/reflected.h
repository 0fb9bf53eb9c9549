#pragma once

namespace engine {

class TypeInfo;

// Root of every type the reflection registry can make, read and call by name.
class Reflected {
 public:
  virtual ~Reflected() = default;
  // The registered type of this object; nullptr for an unregistered type.
  virtual const TypeInfo* Type() const = 0;
};

}  // namespace engine
