/*
 * Keeps a table of ad module classes by full name and at most one current module, reachable both
 * as a module and as a backend. A class is registered first, InitModule then makes the instance,
 * and RunMethod calls its operations by name. Finding an event needs only the registration, so
 * handlers can be attached before a module is made. All state is static and used without locking.
 */
#include "ads/relay/module_manager.h"

#include <map>

#include "ads/parameters/ads_logger.h"

namespace {

// Built on first use, so a Register call made during another file's static initialisation finds
// the map ready.
std::map<std::string, AdModuleClass>& Registry() {
  static std::map<std::string, AdModuleClass> classes;
  return classes;
}

}  // namespace

std::shared_ptr<AdModule> ModuleManager::classInstance_;
IAdSetter* ModuleManager::adSetter_ = nullptr;

// Registering a full name again replaces the earlier entry; a module already made from it stays in
// place.
void ModuleManager::Register(AdModuleClass moduleClass) {
  std::string name = moduleClass.fullName;
  Registry()[name] = std::move(moduleClass);
}

void ModuleManager::Reset() {
  Registry().clear();
  classInstance_.reset();
  adSetter_ = nullptr;
}

// The pointer leads into the map, whose entries stay put as others are added; it is valid until
// Reset.
const AdModuleClass* ModuleManager::FindClass(const std::string& className) {
  auto found = Registry().find(className);
  return found == Registry().end() ? nullptr : &found->second;
}

// Both checks run on a local instance, so a failed call leaves the previous module and backend in
// force.
bool ModuleManager::InitModule(const std::string& moduleManagerClassName) {
  const AdModuleClass* moduleClass = FindClass(moduleManagerClassName);
  std::shared_ptr<AdModule> instance =
      moduleClass && moduleClass->make ? moduleClass->make() : nullptr;
  if (!instance) {
    AdsLogger::LogError(LogTag, "Init of module: " + moduleManagerClassName + " failed.");
    return false;
  }
  // A module that cannot serve as a backend would leave the facade without one.
  if (!dynamic_cast<IAdSetter*>(instance.get())) {
    AdsLogger::LogError(LogTag, "Init of module: " + moduleManagerClassName +
                                    " failed: it is not an ad backend.");
    return false;
  }
  classInstance_ = std::move(instance);
  // AdModule and IAdSetter are unrelated bases, so only dynamic_cast can cross between them. This
  // pointer does not own the object; it must change together with classInstance_, which keeps the
  // module alive.
  adSetter_ = dynamic_cast<IAdSetter*>(classInstance_.get());
  AdsLogger::Log(LogTag, "Init of module: " + moduleManagerClassName + " success.");
  return true;
}

void ModuleManager::RunMethod(const std::string& moduleManagerClassName,
                              const std::string& methodName,
                              const std::vector<std::any>& parameters) {
  const AdModuleClass* moduleClass = FindClass(moduleManagerClassName);
  if (!moduleClass) {
    AdsLogger::Log(LogTag, "Type for class name " + moduleManagerClassName +
                               " not found. Abortning invoke method " + methodName);
    return;
  }
  auto operation = moduleClass->operations.find(methodName);
  if (operation == moduleClass->operations.end()) {
    AdsLogger::Log(LogTag, "Method " + methodName + " for class name " + moduleManagerClassName +
                               " not found. Abortning invoke.");
    return;
  }
  if (!classInstance_) {
    AdsLogger::Log(LogTag, "Internal error while method run.");
    return;
  }
  // The operation receives the module made last as a plain AdModule.
  operation->second(classInstance_.get(), parameters);
}

engine::Event<>* ModuleManager::FindEvent(const std::string& className,
                                          const std::string& eventName) {
  const AdModuleClass* moduleClass = FindClass(className);
  if (!moduleClass) {
    AdsLogger::LogError(LogTag, "Type for class name " + className + " not found.");
    return nullptr;
  }
  auto event = moduleClass->events.find(eventName);
  // An event listed with a null pointer counts as not found.
  if (event == moduleClass->events.end() || !event->second) {
    AdsLogger::LogError(LogTag, "Event " + eventName + " for class name " + className + " not found.");
    return nullptr;
  }
  return event->second;
}
