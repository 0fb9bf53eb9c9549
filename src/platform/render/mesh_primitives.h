#pragma once
#include <memory>

#include "platform/reflect/field_codec.h"
#include "platform/render/mesh.h"

namespace engine {

enum class PrimitiveType { None, Cube, Quad, Plane, Cylinder };
// Enum fields are written by name.
bool ReadField(const Json& json, PrimitiveType& value, LoadContext& context);
Json WriteField(const PrimitiveType& value, SaveContext& context);

// Shared meshes of the standard shapes, each centred on its origin with normals and uvs:
// Cube 1x1x1; Quad 1x1 in the x-y plane facing -z (towards a camera behind it); Plane 10x10 in
// the x-z plane facing +y; Cylinder of radius 0.5 and height 2 along y. None gives none.
std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type);

// A new cylinder with that many sides (at least 3).
std::shared_ptr<Mesh> MakeCylinder(int sides);

}  // namespace engine
