#pragma once
#include <string>
#include <vector>

#include "platform/base/lifetime.h"
#include "platform/math/vector_math.h"
#include "platform/scene/game_object.h"
#include "platform/time/game_time.h"
#include "racing/race/race_test_support.h"

class CheckpointSet;
class Checkpoint;
class CarCollider;

namespace engine {
class Collider;
}

namespace rules_test {

// Records the value and game time of every raise of a one-int event.
struct IntProbe : engine::Lifetime {
  std::vector<int> values;
  std::vector<float> times;
  void Hit(int value) {
    values.push_back(value);
    times.push_back(engine::Time::GameTime());
  }
};

// A chain of `gates` ring gates standing across a road along +z, gate k at z = 10 + 10 k, each
// with a 5 m "Perfect" zone in the middle and 5 m "FailLeft"/"FailRight" zones beside it,
// written as the checkpoint layout templates write them. The set is not initialised; any other
// set in the scene is destroyed first.
CheckpointSet* BuildGates(int gates, const std::string& rootName = "Checkpoints");

// The zone `zone` ("Perfect", "FailLeft", "FailRight") of gate `gate` below `set`.
engine::GameObject* Zone(CheckpointSet& set, int gate, const std::string& zone);
Checkpoint* Gate(CheckpointSet& set, int gate);

// A car's own trigger collider, marked with CarCollider, as a bare object at `position`.
engine::Collider* CarSensor(const std::string& name, const engine::Vector3& position);

// Lets `sensor` enter the zone as the physics would: only a zone on an active object fires.
void Enter(engine::GameObject& zone, engine::Collider& sensor);

// Gates lit (object active) as a string of '1' and '0', gate 0 first.
std::string LitGates(CheckpointSet& set);

}  // namespace rules_test
