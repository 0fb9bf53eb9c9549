// The mesh cache reader. Layout, little-endian:
//   "VMSH", u32 version, u32 OBJ size, u32 OBJ CRC-32, u32 flags (1 normals, 2 uvs, 4 colours),
//   u32 vertex count, u32 index count, then positions (3 floats each), normals (3), uvs (2),
//   colours (3, opaque) as the flags say, then the indices.
#include "platform/resources/mesh_cache.h"

#include <zlib.h>

#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/base/log.h"
#include "platform/resources/resources.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "mesh caches are read in place as little-endian");

constexpr char kMagic[4] = {'V', 'M', 'S', 'H'};
constexpr uint32_t kVersion = 1;
// Four magic bytes and six 32-bit words: 4 + 6 * 4 = 28.
constexpr size_t kHeaderSize = 28;
enum Flags : uint32_t { kNormals = 1, kUvs = 2, kColors = 4, kKnownFlags = 7 };

// Copies the bytes out because `at` need not be aligned for a uint32_t in a string_view. There is
// no range check: the caller must know that four bytes follow `at`.
uint32_t Word(std::string_view bytes, size_t at) {
  uint32_t value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

uint32_t Crc32(std::string_view bytes) {
  // With a null buffer zlib returns the starting value; each later call continues from the
  // previous result, so the pieces give the same sum as one pass.
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes lengths as uInt; OBJ files are far smaller, but feed it in pieces anyway.
  for (size_t at = 0; at < bytes.size();) {
    const size_t piece = std::min<size_t>(bytes.size() - at, 1u << 30);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(piece));
    at += piece;
  }
  return static_cast<uint32_t>(crc);
}

// Copies `count` items into `out` from `at`, which moves past them.
template <typename T>
void ReadArray(std::string_view bytes, size_t& at, size_t count, std::vector<T>& out) {
  // The caller must have matched the counts to the size of `bytes` first; that bounds both this
  // allocation and the copy below.
  out.resize(count);
  // An empty vector's data() may be null, which memcpy does not accept even for zero bytes.
  if (count > 0) std::memcpy(static_cast<void*>(out.data()), bytes.data() + at, count * sizeof(T));
  at += count * sizeof(T);
}

}  // namespace

std::shared_ptr<MeshData> ReadMeshCache(std::string_view cache, std::string_view obj, std::string* reason) {
  auto fail = [&](const std::string& why) {
    if (reason) *reason = why;
    return std::shared_ptr<MeshData>();
  };
  // Comes before the Word calls, which read the header without checking its length.
  if (cache.size() < kHeaderSize) return fail("shorter than its header");
  if (std::memcmp(cache.data(), kMagic, sizeof kMagic) != 0) return fail("not a mesh cache");
  if (Word(cache, 4) != kVersion) return fail(Str("version ", Word(cache, 4), " is not read here"));
  // The size is compared first, so the CRC pass over the whole OBJ is skipped when the lengths
  // already differ.
  if (Word(cache, 8) != obj.size() || Word(cache, 12) != Crc32(obj)) return fail("made from another OBJ");
  const uint32_t flags = Word(cache, 16);
  if (flags & ~kKnownFlags) return fail("unknown flags");
  // Widened to 64 bits so that the size computed below cannot wrap: the counts stay under 2^32 and
  // a vertex has at most 11 floats.
  const uint64_t vertices = Word(cache, 20), indices = Word(cache, 24);
  if (indices % 3 != 0) return fail("index count is not a multiple of 3");
  const uint64_t floatsPerVertex =
      3 + ((flags & kNormals) ? 3 : 0) + ((flags & kUvs) ? 2 : 0) + ((flags & kColors) ? 3 : 0);
  // Floats and indices both take 4 bytes. Three vertices with normals and three indices make 28 +
  // 4 * (3 * 6 + 3) = 112.
  const uint64_t expected = kHeaderSize + 4 * (vertices * floatsPerVertex + indices);
  if (cache.size() != expected) {
    return fail(Str(cache.size(), " bytes where its counts make ", expected));
  }

  auto mesh = std::make_shared<MeshData>();
  size_t at = kHeaderSize;
  static_assert(sizeof(Vector3) == 12 && sizeof(Vector2) == 8);
  // `at` runs through the arrays in file order, so these reads must keep the order of the layout;
  // a swapped pair would load one attribute's bytes as another's.
  ReadArray(cache, at, vertices, mesh->positions);
  if (flags & kNormals) ReadArray(cache, at, vertices, mesh->normals);
  if (flags & kUvs) ReadArray(cache, at, vertices, mesh->uvs);
  if (flags & kColors) {
    std::vector<Vector3> rgb;
    ReadArray(cache, at, vertices, rgb);
    mesh->colors.reserve(rgb.size());
    for (const Vector3& c : rgb) mesh->colors.emplace_back(c.x, c.y, c.z, 1.0f);
  }
  ReadArray(cache, at, indices, mesh->indices);
  // The size check says nothing about index values, so each is compared here before the mesh is
  // given out; one bad index drops the whole mesh.
  for (const uint32_t index : mesh->indices) {
    if (index >= vertices) return fail(Str("index ", index, " past the vertices"));
  }
  // Needs the positions and the indices, so it comes after both are read and checked.
  if (!(flags & kNormals)) mesh->RecalculateNormals();
  return mesh;
}

std::shared_ptr<MeshData> LoadMeshFile(const std::string& objFile, const std::string& path) {
  auto text = Resources::ReadFile(objFile);
  if (!text) return nullptr;
  // The OBJ is read even when a cache exists, because the cache is checked against its text. A
  // missing cache is no error and goes to the parser without a warning.
  if (auto cache = Resources::ReadFile(objFile + std::string(kMeshCacheSuffix))) {
    std::string reason;
    if (auto mesh = ReadMeshCache(*cache, *text, &reason)) return mesh;
    Log::Warning(Str("[Resources] Mesh cache of ", path, " not used (", reason, "); reading the OBJ"));
  }
  std::string reason;
  auto mesh = ParseObj(*text, &reason);
  if (!mesh) Log::Error(Str("[Resources] Mesh ", path, ": ", reason));
  return mesh;
}

}  // namespace engine
