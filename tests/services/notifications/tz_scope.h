#pragma once
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Runs a test in the time zone named (from tzdata), and puts the previous one back.
class TzScope {
 public:
  explicit TzScope(const char* zone) {
    if (const char* current = std::getenv("TZ")) previous_ = current;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TzScope() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  TzScope(const TzScope&) = delete;
  TzScope& operator=(const TzScope&) = delete;

 private:
  std::optional<std::string> previous_;
};
