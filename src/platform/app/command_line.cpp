/*
 * Turns the argument list into a CommandLine and tests the output paths it names. ParseCommandLine
 * works on the strings alone, stops at the first bad argument and leaves a message for the user.
 * CheckOutputPaths is the step that touches the disk, creating the data folder if need be and
 * trying real writes there and on the log file.
 */
#include "platform/app/command_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/base/runtime_platform.h"

namespace engine {
namespace {

// Succeeds only if the whole text is one number in range for T. For "12x" from_chars reads 12 and
// stops at the x, so ptr is not the end and the text is refused. Leading spaces and a plus sign
// fail too, and so does a minus sign when T is unsigned.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Creating a file is the only test that also holds for root and for read-only mounts.
bool CanCreateFileIn(const std::string& folder, std::string& reason) {
  // The process id keeps two runs sharing a folder from colliding, and O_EXCL refuses a file that
  // already exists, so the unlink below removes just the file made here.
  const std::string probe = folder + "/.velmo-write-check-" + std::to_string(getpid());
  const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) {
    // errno is read straight after the failed open, before another call can change it.
    reason = std::strerror(errno);
    return false;
  }
  close(fd);
  unlink(probe.c_str());
  return true;
}

}  // namespace

std::string UsageText() {
  return "Usage: velmo [options]\n"
         "  --headless            no window, no sound device; fixed frame delta\n"
         "  --scene NAME          start in that scene (a track scene runs its debug race)\n"
         "  --seconds S           stop after S seconds of game time\n"
         "  --frames N            stop after N frames\n"
         "  --data-dir DIR        where the key-value store and cached files live\n"
         "  --seed N              the seed of the one random source\n"
         "  --platform P          editor, android or ios: the platform the game believes it runs on\n"
         "  --screenshot FILE     render the last frame to a PNG and stop\n"
         "  --log FILE            write the log there as well\n"
         "  --help                this text\n";
}

// An option given twice keeps its last value: "--frames 5 --frames 9" leaves 9. The help flag does
// not end the parsing, so a bad argument after it still fails.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine line;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument and moves i past it, so the loop does not read it as an option. Text
    // starting with two dashes counts as a missing value, which catches "--seconds --headless"; a
    // single dash passes, so "-5" gets as far as the range check.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        error = "missing value for " + arg;
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--headless") {
      line.headless = true;
    } else if (arg == "--scene") {
      if (!value(line.scene)) return std::nullopt;
    } else if (arg == "--seconds") {
      if (!value(text)) return std::nullopt;
      double seconds = 0;
      // from_chars also accepts "inf" and "nan" for a double. NaN would slip past the test for
      // negatives, as each comparison with it is false, so isfinite has to catch it.
      if (!ParseNumber(text, seconds) || !std::isfinite(seconds) || seconds < 0) {
        error = "bad value for --seconds: \"" + text + "\" (a number of seconds, 0 or more)";
        return std::nullopt;
      }
      line.seconds = seconds;
    } else if (arg == "--frames") {
      if (!value(text)) return std::nullopt;
      int64_t frames = 0;
      if (!ParseNumber(text, frames) || frames < 0) {
        error = "bad value for --frames: \"" + text + "\" (a whole number, 0 or more)";
        return std::nullopt;
      }
      line.frames = frames;
    } else if (arg == "--data-dir") {
      if (!value(line.dataDir)) return std::nullopt;
      if (line.dataDir.empty()) {
        error = "bad value for --data-dir: \"\" (a folder)";
        return std::nullopt;
      }
    } else if (arg == "--seed") {
      if (!value(text)) return std::nullopt;
      uint64_t seed = 0;
      // No test for negatives is needed here: the unsigned parse already refuses a minus sign.
      if (!ParseNumber(text, seed)) {
        error = "bad value for --seed: \"" + text + "\" (a whole number, 0 or more)";
        return std::nullopt;
      }
      line.seed = seed;
    } else if (arg == "--platform") {
      if (!value(line.platform)) return std::nullopt;
      if (!Platform::FromName(line.platform)) {
        error = "bad value for --platform: \"" + line.platform + "\" (editor, android or ios)";
        return std::nullopt;
      }
    } else if (arg == "--log") {
      if (!value(line.logFile)) return std::nullopt;
      if (line.logFile.empty()) {
        error = "bad value for --log: \"\" (a file)";
        return std::nullopt;
      }
    } else if (arg == "--screenshot") {
      if (!value(line.screenshot)) return std::nullopt;
    } else {
      error = "unknown option \"" + arg + "\"";
      return std::nullopt;
    }
  }
  return line;
}

bool CheckOutputPaths(const CommandLine& line, std::string& error) {
  if (!line.dataDir.empty()) {
    std::error_code failure;
    // The return value is no use as a test, being false for a folder that already exists; the
    // error code is set on real failures alone.
    std::filesystem::create_directories(line.dataDir, failure);
    std::string reason;
    if (failure) {
      error = "bad value for --data-dir: \"" + line.dataDir + "\" (cannot create it: " +
              failure.message() + ")";
      return false;
    }
    if (!CanCreateFileIn(line.dataDir, reason)) {
      error = "bad value for --data-dir: \"" + line.dataDir + "\" (cannot write there: " + reason + ")";
      return false;
    }
  }
  if (!line.logFile.empty()) {
    // Appending leaves an existing log as it is; the run truncates it when it starts writing.
    std::ofstream probe(line.logFile, std::ios::out | std::ios::app);
    if (!probe.is_open()) {
      error = "bad value for --log: \"" + line.logFile + "\" (cannot write it: " + std::strerror(errno) + ")";
      return false;
    }
  }
  return true;
}

}  // namespace engine
