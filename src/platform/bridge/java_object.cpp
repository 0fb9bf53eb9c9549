/*
 * Stores an object's fields as a list of name and value pairs. A declared object is filled with
 * defaults up front and checks each Set against its declaration, while an open one grows as new
 * names are set.
 */
#include "platform/bridge/java_object.h"

#include <algorithm>

#include "platform/base/log.h"

namespace engine {

JavaObject::JavaObject(std::string className, std::vector<JavaField> declared)
    : className_(std::move(className)), declared_(std::move(declared)) {
  // Reads the member because the parameter has already been moved from.
  for (const JavaField& field : *declared_)
    fields_.emplace_back(field.name, JavaDefaultValue(field.type));
}

bool JavaObject::Set(const std::string& field, JavaValue value) {
  if (declared_) {
    auto found = std::find_if(declared_->begin(), declared_->end(),
                              [&](const JavaField& f) { return f.name == field; });
    if (found == declared_->end() || !JavaValueFits(value, found->type)) {
      Log::Error(Str("[JavaBridge] No field ", field, " of type ", JavaTypeName(JavaTypeOf(value)),
                     " in class ", className_));
      return false;
    }
  }
  for (auto& [name, current] : fields_) {
    if (name == field) {
      current = std::move(value);
      return true;
    }
  }
  // Reached only by open objects, as the constructor gave a declared one an entry for each
  // declared name.
  fields_.emplace_back(field, std::move(value));
  return true;
}

const JavaValue* JavaObject::Get(const std::string& field) const {
  for (const auto& [name, value] : fields_) {
    // Points into the field list, so a later Set that appends a field may invalidate it.
    if (name == field) return &value;
  }
  return nullptr;
}

}  // namespace engine
