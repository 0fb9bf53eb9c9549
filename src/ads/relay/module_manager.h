#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/relay/ad_module.h"
#include "ads/relay/ad_setter.h"

// The loader of optional ad modules: finds a module class by its full name among the registered
// ones, makes the instance that then serves as a backend, runs named operations and attaches
// handlers to named events. The game registers no module.
class ModuleManager {
 public:
  static constexpr const char* LogTag = "[VexloAdsModuleManager] ";

  static void Register(AdModuleClass moduleClass);

  // Makes the named module's instance; false (logged) when the class is not known or makes
  // nothing.
  static bool InitModule(const std::string& moduleManagerClassName);
  // The module's instance as a backend; none when it is not one or none was made.
  static IAdSetter* GetModuleIAdSetter() { return adSetter_; }
  // Runs a named operation of a module class on the module made by InitModule.
  static void RunMethod(const std::string& moduleManagerClassName, const std::string& methodName,
                        const std::vector<std::any>& parameters);
  // Attaches `handler`, bound to `owner`, to a named event of a module class; false (logged)
  // when the class or the event is not known.
  template <typename Owner>
  static bool HookUpDelegate(const std::string& className, const std::string& eventName,
                             void (Owner::*handler)(), Owner* owner) {
    engine::Event<>* event = FindEvent(className, eventName);
    if (event) event->Add(owner, handler);
    return event != nullptr;
  }

  // Forgets every registered class and the module made (tests).
  static void Reset();

 private:
  static const AdModuleClass* FindClass(const std::string& className);
  static engine::Event<>* FindEvent(const std::string& className, const std::string& eventName);

  static std::shared_ptr<AdModule> classInstance_;
  static IAdSetter* adSetter_;
};
