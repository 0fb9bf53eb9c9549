/*
 * Plays the Java side from tables filled in by a test and keeps a log of what was asked of it.
 * CallStatic and NewObject first append to the log and only then consult the tables of missing
 * classes, set results and declared fields. Attempts that fail are therefore logged too, and
 * clearing the log leaves the tables as they were.
 */
#include "platform/bridge/recording_java_bridge.h"

#include "platform/base/log.h"

namespace engine {
namespace {

// Copies the object itself, since copying the shared pointer would let later field changes reach
// the log. A null object and plain values pass through unchanged.
JavaValue Snapshot(const JavaValue& value) {
  if (const auto* object = std::get_if<std::shared_ptr<JavaObject>>(&value); object && *object) {
    return std::make_shared<JavaObject>(**object);
  }
  return value;
}

}  // namespace

std::string RecordedJavaCall::Text() const {
  if (kind == Kind::NewObject) return "new " + className;
  std::string text = className + "." + method + "(";
  for (size_t i = 0; i < args.size(); ++i) text += Str(i ? ", " : "", DescribeJavaValue(args[i]));
  return text + ")";
}

void RecordingJavaBridge::SetResult(const std::string& className, const std::string& method,
                                    JavaValue value) {
  // Setting a result again for the same class and method replaces the earlier one.
  results_[{className, method}] = std::move(value);
}

void RecordingJavaBridge::SetMissing(const std::string& className) { missing_.insert(className); }

// Applies to objects made from now on; NewObject reads the table at each call.
void RecordingJavaBridge::Declare(const std::string& className, std::vector<JavaField> fields) {
  declared_[className] = std::move(fields);
}

std::vector<std::string> RecordingJavaBridge::CallTexts() const {
  std::vector<std::string> texts;
  for (const RecordedJavaCall& call : calls_) texts.push_back(call.Text());
  return texts;
}

bool RecordingJavaBridge::HasClass(const std::string& className) const {
  return missing_.count(className) == 0;
}

std::optional<JavaValue> RecordingJavaBridge::CallStatic(const std::string& className,
                                                         const std::string& method,
                                                         const std::vector<JavaValue>& args,
                                                         JavaType result) {
  RecordedJavaCall call{RecordedJavaCall::Kind::CallStatic, className, method, {}, result};
  for (const JavaValue& arg : args) call.args.push_back(Snapshot(arg));
  calls_.push_back(std::move(call));
  if (!HasClass(className)) {
    Log::Error(Str("[JavaBridge] Class not found: ", className));
    return std::nullopt;
  }
  auto found = results_.find({className, method});
  // With no result set, the answer follows the type the caller asked for.
  if (found == results_.end()) return JavaDefaultValue(result);
  // A result set for a method called as Void is an error whatever its value, as is one that does
  // not fit the requested type, say text where an Int is expected.
  if (result == JavaType::Void || !JavaValueFits(found->second, result)) {
    Log::Error(Str("[JavaBridge] ", className, ".", method, " returns ",
                   JavaTypeName(JavaTypeOf(found->second)), ", not ", JavaTypeName(result)));
    return std::nullopt;
  }
  // An object set as the result is shared: repeated calls return the same one, not copies.
  return found->second;
}

std::shared_ptr<JavaObject> RecordingJavaBridge::NewObject(const std::string& className) {
  calls_.push_back({RecordedJavaCall::Kind::NewObject, className, "", {}, JavaType::Object});
  if (!HasClass(className)) {
    Log::Error(Str("[JavaBridge] Class not found: ", className));
    return nullptr;
  }
  auto declared = declared_.find(className);
  // A class declared with an empty field list still counts as declared.
  if (declared != declared_.end()) return std::make_shared<JavaObject>(className, declared->second);
  return std::make_shared<JavaObject>(className);
}

}  // namespace engine
