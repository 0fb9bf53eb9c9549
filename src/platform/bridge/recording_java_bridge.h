#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/bridge/java_bridge.h"

namespace engine {

struct RecordedJavaCall {
  enum class Kind { NewObject, CallStatic };
  Kind kind = Kind::CallStatic;
  std::string className;
  // Empty for NewObject.
  std::string method;
  // Objects are copied as they were at the call, so later changes to them do not show here.
  std::vector<JavaValue> args;
  JavaType result = JavaType::Void;

  // "new com.example.Data" or "com.example.Plugin._clear(4, true)", objects with their fields.
  std::string Text() const;
};

// A bridge for tests: records every object made and every static call, in order, with the
// arguments and the fields of argument objects. It knows every class unless told one is missing;
// a call answers the result set for it, else the default of the return type (0, false, null).
// Objects take any field, unless their class was declared: then they check names and types as
// the device would.
class RecordingJavaBridge final : public JavaBridge {
 public:
  void SetResult(const std::string& className, const std::string& method, JavaValue value);
  void SetMissing(const std::string& className);
  void Declare(const std::string& className, std::vector<JavaField> fields);

  const std::vector<RecordedJavaCall>& Calls() const { return calls_; }
  std::vector<std::string> CallTexts() const;
  void Clear() { calls_.clear(); }

  bool IsLoaded() const override { return true; }
  bool HasClass(const std::string& className) const override;
  std::optional<JavaValue> CallStatic(const std::string& className, const std::string& method,
                                      const std::vector<JavaValue>& args, JavaType result) override;
  std::shared_ptr<JavaObject> NewObject(const std::string& className) override;

 private:
  std::vector<RecordedJavaCall> calls_;
  std::map<std::pair<std::string, std::string>, JavaValue> results_;
  std::set<std::string> missing_;
  std::map<std::string, std::vector<JavaField>> declared_;
};

}  // namespace engine
