#pragma once

namespace engine {

// Work that finishes over several frames (a scene load, a web request). Routines can wait on it.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool IsDone() const = 0;
  // 0..1.
  virtual float Progress() const = 0;
};

}  // namespace engine
