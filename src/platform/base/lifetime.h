#pragma once
#include <memory>

namespace engine {

// A token that other parts watch to know whether its holder still lives. Event subscriptions,
// delayed calls and routines bound to an owner check it before they call back, so ending the
// life of an owner (destroying its object) silences them at once.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  // A copy is a new owner with a life of its own.
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  virtual ~Lifetime() = default;

  std::weak_ptr<const void> LifeToken() const { return token_; }
  bool IsAlive() const { return token_ != nullptr; }

 protected:
  void EndLife() { token_.reset(); }

 private:
  std::shared_ptr<const char> token_;
};

}  // namespace engine
