#pragma once
#include <string>

// The save records are built in a plain std::string used as a text builder.

// An object that appends its own save text to a builder.
class IAppendable {
 public:
  virtual ~IAppendable() = default;
  virtual std::string& AppendTo(std::string& builder) const = 0;
};

class StringBuilderExtensions {
 public:
  // Lets the object append its own save text; returns the builder.
  static std::string& AppendExtended(std::string& builder, const IAppendable& appendable) {
    return appendable.AppendTo(builder);
  }
  // Drops the last character (a trailing separator); an empty builder stays empty.
  static std::string& RemoveLast(std::string& builder) {
    if (!builder.empty()) builder.pop_back();
    return builder;
  }
  static std::string& Clear(std::string& builder) {
    builder.clear();
    return builder;
  }
};

class BoolExtensions {
 public:
  // The digit a save record stores for a flag.
  static int ToBit(bool flag) { return flag ? 1 : 0; }
  static const char* ToBitString(bool flag) { return flag ? "1" : "0"; }
  static const char* ToYesNoString(bool flag) { return flag ? "YES" : "NO"; }
};
