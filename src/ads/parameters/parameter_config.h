#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

// One document of project parameters: string keys with string values.
class ParameterConfig {
 public:
  using KeyTest = std::function<bool(const std::string& key)>;

  // Throws MissingParameterError when the key is absent.
  const std::string& Get(const std::string& key) const;
  bool Has(const std::string& key) const { return parameters_.count(key) != 0; }
  bool TryGet(const std::string& key, std::string& value) const;
  // A copy of every parameter whose key passes the test; empty without a test.
  std::map<std::string, std::string> GetAll(const KeyTest& test) const;
  void SetParams(std::map<std::string, std::string> parameters) { parameters_ = std::move(parameters); }
  const std::map<std::string, std::string>& Params() const { return parameters_; }

  // One line per parameter: a tab, the key, ": ", the value.
  std::string GetDebugString() const;

  // The "parameters" object of a JSON document; none, with the reason in `error`, when the text is
  // not JSON, not an object, or a parameter value is not a string.
  static std::optional<ParameterConfig> FromJson(const std::string& text, std::string* error = nullptr);
  std::string ToJson() const;

 private:
  std::map<std::string, std::string> parameters_;
};
