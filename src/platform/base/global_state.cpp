#include "platform/base/global_state.h"

#include <vector>

namespace engine {
namespace {

struct Resets {
  std::vector<GlobalState::Reset> objects;
  std::vector<GlobalState::Reset> values;
};

// Made on first use: sign-ups run during static initialisation, in any order of files.
Resets& All() {
  static Resets resets;
  return resets;
}

}  // namespace

GlobalState::SignUp::SignUp(Reset reset, Stage stage) {
  (stage == Stage::Objects ? All().objects : All().values).push_back(reset);
}

void GlobalState::ResetAll() {
  for (Reset reset : All().objects) reset();
  for (Reset reset : All().values) reset();
}

}  // namespace engine
