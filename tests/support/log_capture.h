#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/log.h"

namespace testing_support {

// Collects every log line written while it lives.
class LogCapture : public engine::LogSink {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void Write(engine::LogLevel level, std::string_view message) override;

  std::vector<Line> Lines() const;
  // True when some line of that level (any level when omitted) contains the text.
  bool Contains(const std::string& text) const;
  bool Contains(engine::LogLevel level, const std::string& text) const;
  size_t Count(engine::LogLevel level) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace testing_support
