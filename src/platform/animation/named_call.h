#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Behaviour;
class GameObject;

// A call of a registered method by name, made now and checked later: it does nothing once its
// receiver is destroyed. Made on a behaviour, or on an object (then every component of the
// object whose type has the method is called, as animation events and completion messages
// are).
class NamedCall {
 public:
  NamedCall() = default;
  // An unknown method is logged (naming the method and the type or object) and gives an empty
  // call.
  static NamedCall On(Behaviour& behaviour, const std::string& method, const char* logTag);
  static NamedCall On(GameObject& object, const std::string& method, const char* logTag);

  explicit operator bool() const { return static_cast<bool>(call_); }
  // Calls it when its receiver lives.
  void operator()() const;

 private:
  std::function<void()> call_;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
