#pragma once

namespace engine {

// Process-wide state (static fields, singletons' contents) signs up here with how to put itself
// back to its start-up value, in the file that defines it. A fresh start (each test case) runs
// every reset: the ones that destroy objects first, so that dying objects still find the rest of
// the state in place, then the others in the order they signed up.
class GlobalState {
 public:
  enum class Stage { Objects, Values };
  using Reset = void (*)();

  // A constant of the defining file signs its state up at start-up:
  //   const engine::GlobalState::SignUp timerReset([] { Timer::time = 0; });
  struct SignUp {
    explicit SignUp(Reset reset, Stage stage = Stage::Values);
  };

  static void ResetAll();
};

}  // namespace engine
