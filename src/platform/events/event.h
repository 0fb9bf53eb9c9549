#pragma once
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/base/lifetime.h"

namespace engine {

// Identifies a subscriber as (owner, method) so that it can be removed again.
struct SubscriberKey {
  const void* owner = nullptr;
  std::type_index methodType = typeid(void);
  unsigned char method[sizeof(void (Lifetime::*)()) * 2] = {};

  template <typename Method>
  static SubscriberKey Of(const void* owner, Method method) {
    static_assert(sizeof(Method) <= sizeof(SubscriberKey::method));
    SubscriberKey key;
    key.owner = owner;
    key.methodType = typeid(Method);
    std::memcpy(key.method, &method, sizeof(Method));
    return key;
  }

  bool operator==(const SubscriberKey& other) const {
    return owner == other.owner && methodType == other.methodType &&
           std::memcmp(method, other.method, sizeof(method)) == 0;
  }
};

// A multicast event. Raising calls the subscribers the event held when the raise began, in the
// order they subscribed; a subscriber may add or remove subscribers meanwhile. The subscriber
// list is replaced as a whole with an atomic swap. A subscriber bound to an owner that derives
// from Lifetime is skipped, and dropped, once the owner's life has ended.
template <typename... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Subscribes owner->method.
  template <typename Owner>
  void Add(Owner* owner, void (Owner::*method)(Args...)) {
    Entry entry{SubscriberKey::Of(owner, method), LifeOf(owner), std::is_base_of_v<Lifetime, Owner>,
                [owner, method](Args... args) { (owner->*method)(args...); }};
    Insert(std::move(entry));
  }

  // Subscribes a free function.
  void Add(void (*function)(Args...)) {
    Insert(Entry{SubscriberKey::Of(nullptr, function), {}, false, Callback(function)});
  }

  // Subscribes a callable, removable by (owner, tag). The owner's life bounds it when the owner
  // derives from Lifetime.
  template <typename Owner>
  void Add(Owner* owner, const void* tag, Callback callback) {
    Insert(Entry{SubscriberKey::Of(owner, tag), LifeOf(owner), std::is_base_of_v<Lifetime, Owner>,
                 std::move(callback)});
  }

  // Removes one subscription of owner->method; nothing when there is none.
  template <typename Owner>
  void Remove(Owner* owner, void (Owner::*method)(Args...)) {
    RemoveKey(SubscriberKey::Of(owner, method));
  }
  void Remove(void (*function)(Args...)) { RemoveKey(SubscriberKey::Of(nullptr, function)); }
  template <typename Owner>
  void Remove(Owner* owner, const void* tag) {
    RemoveKey(SubscriberKey::Of(owner, tag));
  }

  void Clear() { list_.store(std::make_shared<const List>()); }

  bool HasSubscribers() const {
    auto list = list_.load();
    for (const Entry& entry : *list) {
      if (!entry.bound || !entry.life.expired()) return true;
    }
    return false;
  }

  size_t SubscriberCount() const { return list_.load()->size(); }

  // Calls every live subscriber of the snapshot; does nothing without subscribers.
  void Raise(Args... args) const {
    auto list = list_.load();
    bool sawDead = false;
    for (const Entry& entry : *list) {
      if (entry.bound && entry.life.expired()) {
        sawDead = true;
        continue;
      }
      entry.callback(args...);
    }
    if (sawDead) const_cast<Event*>(this)->DropDead();
  }

 private:
  struct Entry {
    SubscriberKey key;
    std::weak_ptr<const void> life;
    bool bound = false;
    Callback callback;
  };
  using List = std::vector<Entry>;

  template <typename Owner>
  static std::weak_ptr<const void> LifeOf(Owner* owner) {
    if constexpr (std::is_base_of_v<Lifetime, Owner>) {
      return owner->LifeToken();
    } else {
      return {};
    }
  }

  void Insert(Entry entry) {
    Update([&](List& list) { list.push_back(entry); });
  }

  void RemoveKey(const SubscriberKey& key) {
    Update([&](List& list) {
      for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->key == key) {
          list.erase(it);
          return;
        }
      }
    });
  }

  void DropDead() {
    Update([](List& list) {
      std::erase_if(list, [](const Entry& e) { return e.bound && e.life.expired(); });
    });
  }

  template <typename Edit>
  void Update(Edit edit) {
    auto current = list_.load();
    for (;;) {
      auto next = std::make_shared<List>(*current);
      edit(*next);
      std::shared_ptr<const List> replacement = std::move(next);
      if (list_.compare_exchange_weak(current, replacement)) return;
    }
  }

  std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
};

// Raises an event only when somebody listens.
template <typename... Args, typename... Values>
void Fire(const Event<Args...>& event, Values&&... values) {
  if (event.HasSubscribers()) event.Raise(std::forward<Values>(values)...);
}

}  // namespace engine
