/*
 * Sends each message to stderr, to an optional file and then to the registered sinks. One state
 * object, built on first use, holds these outputs together with the mutex that guards them, and
 * each Log method here takes that mutex before it reads or changes them.
 */
#include "platform/base/log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogSink*> sinks;
  bool toStderr = true;
  std::ofstream file;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  std::vector<LogSink*> sinks;
  {
    std::lock_guard lock(state.mutex);
    if (state.toStderr) {
      std::cerr << LogLevelName(level) << ": " << message << '\n';
    }
    if (state.file.is_open()) {
      state.file << LogLevelName(level) << ": " << message << '\n';
      state.file.flush();
    }
    // The list is copied so that the sinks run after the lock is released. The mutex is not
    // recursive, so a sink that calls AddSink or RemoveSink from its Write would otherwise
    // deadlock.
    sinks = state.sinks;
  }
  for (LogSink* sink : sinks) sink->Write(level, message);
}

void Log::AddSink(LogSink* sink) {
  std::lock_guard lock(State().mutex);
  State().sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
  std::lock_guard lock(State().mutex);
  auto& sinks = State().sinks;
  // Drops every entry equal to the pointer, so a sink added twice is gone after one call.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetStderr(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().toStderr = enabled;
}

bool Log::SetFile(const std::string& path) {
  std::lock_guard lock(State().mutex);
  // Closed first because open() fails on a stream that already has a file.
  State().file.close();
  State().file.open(path, std::ios::out | std::ios::trunc);
  return State().file.is_open();
}

void Log::CloseFile() {
  std::lock_guard lock(State().mutex);
  State().file.close();
}

}  // namespace engine
