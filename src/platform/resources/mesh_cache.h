#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/resources/mesh_data.h"

namespace engine {

// A mesh cache is the binary form of an OBJ file, made by the asset tools
// (tools/common/mesh_cache.py) and kept beside it ("Foo.obj" and "Foo.obj.mesh"). It names the
// size and CRC-32 of the OBJ it was made from, so a cache left behind by an edited OBJ is not read.
inline constexpr std::string_view kMeshCacheSuffix = ".mesh";

// The mesh in `cache` if it is whole and was made from `obj`; none, with the reason, otherwise.
std::shared_ptr<MeshData> ReadMeshCache(std::string_view cache, std::string_view obj, std::string* reason);

// The mesh of an OBJ file: from its cache where that is usable, else (saying why, when there
// is a cache) from the OBJ text. None, with a logged error naming `path`, for a broken OBJ.
std::shared_ptr<MeshData> LoadMeshFile(const std::string& objFile, const std::string& path);

}  // namespace engine
