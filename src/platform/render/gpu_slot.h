#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// Data a draw backend keeps for a CPU-side resource (a mesh's buffers, a texture's image).
class GpuObject {
 public:
  virtual ~GpuObject() = default;
};

// Where a resource holds its backend data, with the resource version it was made from. Copying
// a resource gives the copy an empty slot: the backend makes its own data for it.
struct GpuSlot {
  std::unique_ptr<GpuObject> object;
  uint64_t version = 0;

  GpuSlot() = default;
  GpuSlot(const GpuSlot&) {}
  GpuSlot& operator=(const GpuSlot&) {
    object.reset();
    version = 0;
    return *this;
  }
};

}  // namespace engine
