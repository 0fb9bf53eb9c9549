#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/event.h"

// An optional ad module's object, made by the module loader by class name.
class AdModule {
 public:
  virtual ~AdModule() = default;
};

// How the module loader knows one class of an optional module: its full name (namespace
// included), how to make an instance, its named operations and its named events.
struct AdModuleClass {
  using Operation = std::function<void(AdModule* target, const std::vector<std::any>& parameters)>;

  std::string fullName;
  // Empty for a class that is never made.
  std::function<std::shared_ptr<AdModule>()> make;
  std::map<std::string, Operation> operations;
  std::map<std::string, engine::Event<>*> events;
};
