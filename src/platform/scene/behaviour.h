#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/schedule/routine.h"

namespace engine {

void RegisterSceneTypes();
struct Collision;
class Collider;

// A component with an enabled flag and per-frame callbacks. Update, FixedUpdate and LateUpdate
// run only while it is enabled and its object is active; Start runs once before the first of
// them. Calls by name and routines are bound to the behaviour and end with it.
class Behaviour : public Component {
 public:
  static void DeclareType();

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an active object.
  bool IsActiveAndEnabled() const;

  Behaviour* AsBehaviour() final { return this; }

  virtual void OnEnable() {}
  virtual void Start() {}
  // These three do nothing unless a type has its own: reaching one of them here tells the world
  // the type has none, and it stops calling it.
  virtual void FixedUpdate() { noPasses_ |= kNoFixedUpdate; }
  virtual void Update() { noPasses_ |= kNoUpdate; }
  virtual void LateUpdate() { noPasses_ |= kNoLateUpdate; }
  virtual void OnDisable() {}

  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}

  // Calls by method name, in game time. An unknown name logs an error naming it and the type.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float rate);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;
  bool IsInvoking() const;

  // Routines by name (a registered routine method) or given directly under a name.
  uint64_t StartRoutine(std::string_view method);
  uint64_t StartRoutine(std::string name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopRoutine(uint64_t id);
  void StopAllRoutines();

 private:
  friend class World;
  static constexpr uint8_t kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4;
  uint8_t noPasses_ = 0;
  bool enabled_ = true;
  bool enableCalled_ = false;
  bool started_ = false;
};

}  // namespace engine
