/*
 * Holds one 32-bit row per layer, where bit b of row a says whether a and b collide.
 */
#include "platform/physics/layer_collision_matrix.h"

namespace engine {
namespace {

bool Valid(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

// A layer outside 0 to 31 collides with nothing.
bool LayerCollisionMatrix::Collides(int a, int b) const {
  if (!Valid(a) || !Valid(b)) return false;
  return (rows_[a] >> b) & 1u;
}

void LayerCollisionMatrix::SetCollides(int a, int b, bool collides) {
  if (!Valid(a) || !Valid(b)) return;
  if (collides) {
    // Both rows are written to keep the matrix symmetric: for layers 2 and 5, bit 5 of row 2 and
    // bit 2 of row 5.
    rows_[a] |= 1u << b;
    rows_[b] |= 1u << a;
  } else {
    rows_[a] &= ~(1u << b);
    rows_[b] &= ~(1u << a);
  }
}

uint32_t LayerCollisionMatrix::Mask(int layer) const { return Valid(layer) ? rows_[layer] : 0u; }

void LayerCollisionMatrix::Reset() { rows_.fill(0xFFFFFFFFu); }

}  // namespace engine
