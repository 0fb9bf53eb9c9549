#pragma once
#include "platform/input/input_frame.h"

namespace engine {

// Somewhere input comes from: the platform's event queue, or a script in tests.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Adds what happened since the last poll.
  virtual void Poll(InputFrame& frame) = 0;
};

}  // namespace engine
