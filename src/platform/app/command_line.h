#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct CommandLine {
  bool help = false;
  bool headless = false;
  std::string scene;
  std::optional<double> seconds;
  std::optional<int64_t> frames;
  std::string dataDir;
  std::optional<uint64_t> seed;
  std::string platform = "editor";
  std::string logFile;
  std::string screenshot;
};

// Parses the arguments after the program name. On a bad argument returns none and sets `error`
// to a message naming it.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

// Makes the --data-dir folder when missing and checks that it and the --log file can be
// written. On failure returns false and sets `error` to a message naming the option.
bool CheckOutputPaths(const CommandLine& line, std::string& error);

}  // namespace engine
