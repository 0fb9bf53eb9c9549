#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace audio_test {

// Points OpenAL at a configuration of this process's own (tests of one program may run in
// parallel processes). OpenAL reads it once, before its first device opens; returns the folder.
inline std::filesystem::path UseOpenAlConfig(const std::string& text) {
  // Removed when the process ends.
  struct Folder {
    std::filesystem::path path;
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder folder{[&] {
    const auto dir = std::filesystem::temp_directory_path() / ("velmo-openal-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string body = text;
    const std::string marker = "@DIR@";
    for (size_t at = body.find(marker); at != std::string::npos; at = body.find(marker)) {
      body.replace(at, marker.size(), dir.string());
    }
    std::ofstream(dir / "alsoft.conf") << body;
    ::setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
    return dir;
  }()};
  return folder.path;
}

}  // namespace audio_test
