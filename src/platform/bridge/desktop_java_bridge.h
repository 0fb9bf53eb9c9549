#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bridge/java_bridge.h"

namespace engine {

struct JavaStaticMethod {
  std::string name;
  std::vector<JavaType> parameters;
  JavaType result = JavaType::Void;
  // Gets arguments that match `parameters`; none means the Java side threw (the body logs why).
  std::function<std::optional<JavaValue>(const std::vector<JavaValue>& args)> body;
};

// A class of the desktop registry: its public fields (for objects made by name) and its static
// methods.
struct JavaClassDefinition {
  std::string name;
  std::vector<JavaField> fields;
  std::vector<JavaStaticMethod> methods;
};

// The bridge on the desktop: a registry of classes standing in for the Android plug-ins. Like the
// Java side it matches methods by name and parameter types, and the return type must be the one
// asked for.
class DesktopJavaBridge final : public JavaBridge {
 public:
  // Replaces a class of the same name.
  void Register(JavaClassDefinition definition);

  bool IsLoaded() const override { return true; }
  bool HasClass(const std::string& className) const override;
  std::optional<JavaValue> CallStatic(const std::string& className, const std::string& method,
                                      const std::vector<JavaValue>& args, JavaType result) override;
  std::shared_ptr<JavaObject> NewObject(const std::string& className) override;

 private:
  std::map<std::string, JavaClassDefinition> classes_;
};

}  // namespace engine
