#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bridge/java_object.h"
#include "platform/bridge/java_value.h"

namespace engine {

// The bridge to Android Java code: static methods of classes found by name, and objects made by
// class name whose public fields are then set. Calls are synchronous, on the main thread.
//
// On the desktop the bridge is a registry of stand-ins for the plug-ins (DesktopJavaBridge);
// tests install a RecordingJavaBridge, or UnloadedJavaBridge() to play a build without a binding.
class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  // False when no Java binding is loaded; every class is then missing.
  virtual bool IsLoaded() const = 0;
  virtual bool HasClass(const std::string& className) const = 0;
  // Calls a static method whose parameters match the arguments' types and whose return type is
  // `result`. The value returned (null for void), or none when the class or the method is missing,
  // the types do not match or the Java side failed; each failure is logged.
  virtual std::optional<JavaValue> CallStatic(const std::string& className,
                                              const std::string& method,
                                              const std::vector<JavaValue>& args,
                                              JavaType result) = 0;
  // A new object made by the no-argument constructor, or null (logged) when the class is missing.
  virtual std::shared_ptr<JavaObject> NewObject(const std::string& className) = 0;

  // The bridge in use: the desktop stand-ins unless another one was installed.
  static JavaBridge& Current();
  // Null goes back to the desktop stand-ins (made afresh at the next Current()).
  static void Install(std::shared_ptr<JavaBridge> bridge);
};

// A bridge with no binding loaded: every call fails as if its class were missing.
std::shared_ptr<JavaBridge> UnloadedJavaBridge();

}  // namespace engine
