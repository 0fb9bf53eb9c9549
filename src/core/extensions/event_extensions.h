#pragma once
#include <utility>

#include "platform/events/event.h"

namespace EventExtensions {

// The game's own static events take no arguments. Subscribing a component (or any Lifetime)
// binds the subscription to its life, so a destroyed receiver is never called.
using EventDelegate = engine::Event<>;

// Raises the event only when it has a live subscriber.
template <typename... Args, typename... Values>
void Fire(const engine::Event<Args...>& event, Values&&... values) {
  engine::Fire(event, std::forward<Values>(values)...);
}

}  // namespace EventExtensions
