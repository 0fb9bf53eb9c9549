#pragma once
#include <memory>

#include "platform/events/event.h"

// A closure for the relay queue: on the main thread it raises `event` of the wrapper with `args`,
// or does nothing once the wrapper is gone.
template <typename Wrapper, typename EventType, typename... Args>
auto RaiseLater(std::weak_ptr<Wrapper> wrapper, EventType Wrapper::*event, Args... args) {
  return [wrapper, event, args...] {
    if (auto self = wrapper.lock()) engine::Fire((*self).*event, args...);
  };
}
