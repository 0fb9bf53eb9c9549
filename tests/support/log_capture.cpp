/*
 * Registers itself as a log sink for its lifetime and stores messages for tests to query, with one
 * mutex guarding the list.
 */
#include "support/log_capture.h"

namespace testing_support {

LogCapture::LogCapture() { engine::Log::AddSink(this); }
LogCapture::~LogCapture() { engine::Log::RemoveSink(this); }

void LogCapture::Write(engine::LogLevel level, std::string_view message) {
  std::lock_guard lock(mutex_);
  // The view is copied into an owned string, since its buffer need not outlive this call.
  lines_.push_back({level, std::string(message)});
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  // Returns a copy, so callers can iterate without the lock while logging continues.
  return lines_;
}

bool LogCapture::Contains(const std::string& text) const {
  std::lock_guard lock(mutex_);
  for (const Line& line : lines_) {
    // An empty text matches the first stored line, but still gives false when nothing was
    // captured.
    if (line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

bool LogCapture::Contains(engine::LogLevel level, const std::string& text) const {
  std::lock_guard lock(mutex_);
  for (const Line& line : lines_) {
    if (line.level == level && line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

size_t LogCapture::Count(engine::LogLevel level) const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  for (const Line& line : lines_) n += line.level == level ? 1 : 0;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace testing_support
