#pragma once
#include <chrono>
#include <cstdint>

// Wall-clock timing of the development test loops, read in whole milliseconds.
class Stopwatch {
 public:
  void Restart() { start_ = Clock::now(); }
  int64_t ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};
