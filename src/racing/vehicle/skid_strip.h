#pragma once
#include "platform/math/vector_math.h"

// A strip of skid marks that one wheel lays; drawn by the car's effects.
class SkidStrip {
 public:
  virtual ~SkidStrip() = default;
  // A mark at `position` continuing the one at `lastIndex` (-1: a new run); the new mark's index,
  // or -1 when none was laid.
  virtual int AddSkidMark(const engine::Vector3& position, const engine::Vector3& normal, float intensity,
                          int lastIndex) = 0;
};
