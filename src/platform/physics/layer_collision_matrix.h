#pragma once
#include <array>
#include <cstdint>

namespace engine {

// Which of the 32 layers collide with which; symmetric, all pairs on at first.
class LayerCollisionMatrix {
 public:
  LayerCollisionMatrix() { Reset(); }
  bool Collides(int a, int b) const;
  void SetCollides(int a, int b, bool collides);
  // The layers that collide with `layer`, as a mask.
  uint32_t Mask(int layer) const;
  void Reset();

 private:
  std::array<uint32_t, 32> rows_{};
};

}  // namespace engine
