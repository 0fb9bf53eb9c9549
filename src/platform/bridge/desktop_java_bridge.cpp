/*
 * Answers Java calls from a map of class definitions. A static call finds the class, then a method
 * whose name, result and parameters fit, and runs its body; an object is made from the class's
 * declared fields. A missing class or method is logged and comes back as none or null.
 */
#include "platform/bridge/desktop_java_bridge.h"

#include <algorithm>

#include "platform/base/log.h"

namespace engine {
namespace {

bool ArgumentsFit(const std::vector<JavaValue>& args, const std::vector<JavaType>& parameters) {
  // Also keeps parameters[i] within range in the loop below.
  if (args.size() != parameters.size()) return false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (!JavaValueFits(args[i], parameters[i])) return false;
  }
  return true;
}

// Describes the call as it was made, not a registered method. The arguments 5 and null to f with a
// void result give "void f(int, Object)".
std::string Signature(const std::string& method, const std::vector<JavaValue>& args,
                      JavaType result) {
  std::string text = Str(JavaTypeName(result), " ", method, "(");
  for (size_t i = 0; i < args.size(); ++i) {
    text += Str(i ? ", " : "", JavaTypeName(JavaTypeOf(args[i])));
  }
  return text + ")";
}

}  // namespace

void DesktopJavaBridge::Register(JavaClassDefinition definition) {
  // The key needs a string of its own, because the definition, name included, is moved into the
  // map by the same call.
  std::string name = definition.name;
  classes_.insert_or_assign(std::move(name), std::move(definition));
}

bool DesktopJavaBridge::HasClass(const std::string& className) const {
  return classes_.count(className) > 0;
}

std::optional<JavaValue> DesktopJavaBridge::CallStatic(const std::string& className,
                                                       const std::string& method,
                                                       const std::vector<JavaValue>& args,
                                                       JavaType result) {
  auto found = classes_.find(className);
  if (found == classes_.end()) {
    Log::Error(Str("[JavaBridge] Class not found: ", className));
    return std::nullopt;
  }
  const std::vector<JavaStaticMethod>& methods = found->second.methods;
  // The first fit in registration order wins: a null argument fits both f(String) and f(Object),
  // so whichever was registered first is called.
  auto match = std::find_if(methods.begin(), methods.end(), [&](const JavaStaticMethod& m) {
    return m.name == method && m.result == result && ArgumentsFit(args, m.parameters);
  });
  if (match == methods.end()) {
    Log::Error(
        Str("[JavaBridge] No static method ", Signature(method, args, result), " in ", className));
    return std::nullopt;
  }
  std::optional<JavaValue> value = match->body(args);
  // Whatever a void body returns becomes null, which still counts as success; an empty optional
  // passes through as failure.
  if (value && result == JavaType::Void) return JavaValue{};
  return value;
}

std::shared_ptr<JavaObject> DesktopJavaBridge::NewObject(const std::string& className) {
  auto found = classes_.find(className);
  if (found == classes_.end()) {
    Log::Error(Str("[JavaBridge] Class not found: ", className));
    return nullptr;
  }
  // The object gets its own copy of the field list, so replacing the class later does not affect
  // it.
  return std::make_shared<JavaObject>(className, found->second.fields);
}

}  // namespace engine
