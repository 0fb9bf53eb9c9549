/*
 * Keeps one settings text on disk between runs and gives it back later. Write fills a temporary
 * file beside the real one, flushes it to disk and renames it into place, while Read checks the
 * size before it loads anything. Both hand the reason for a failure to an optional pointer, and
 * nothing is held in memory between calls.
 */
#include "ads/consent/age_config_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "ads/parameters/ad_document_limits.h"
#include "platform/base/app_paths.h"

namespace fs = std::filesystem;

namespace {

std::string FolderPath() { return engine::AppPaths::DataDir() + AgeConfigCache::configPath; }

// Returns false so that a bool method can report and leave in one statement; a null `error` drops
// the reason.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

bool WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the text: if 4096 of 10000 bytes go out, the next round starts
    // at byte 4096 with 5904 left.
    written += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string AgeConfigCache::FilePath() { return FolderPath() + fileName + ".txt"; }

std::optional<std::string> AgeConfigCache::Read(std::string* error) {
  const std::string path = FilePath();
  std::error_code code;
  if (!fs::exists(path, code)) return std::string();
  const auto size = fs::file_size(path, code);
  if (code) {
    Fail(error, "cannot read " + path + ": " + code.message());
    return std::nullopt;
  }
  if (size > kAdDocumentMaxBytes) {
    Fail(error, path + " is larger than " + std::to_string(kAdDocumentMaxBytes) + " bytes");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in.good() && !in.eof()) {
    Fail(error, "cannot read " + path);
    return std::nullopt;
  }
  return text.str();
}

bool AgeConfigCache::Write(const std::string& text, std::string* error) {
  const std::string folder = FolderPath();
  std::error_code code;
  fs::create_directories(folder, code);
  // The error code decides here, since create_directories also returns false when the folder
  // already exists.
  if (code) return Fail(error, "cannot make " + folder + ": " + code.message());
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, code);

  const std::string path = FilePath();
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(error, "cannot write " + temporary + ": " + std::strerror(errno));
  ::fchmod(fd, 0600);
  // The flush comes before the rename, so the new name does not point at contents that have not
  // reached the disk.
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlink(temporary.c_str());
    return Fail(error, "cannot write " + temporary + ": " + std::strerror(writeErrno));
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    // Saved before unlink, which may overwrite errno.
    const int renameErrno = errno;
    ::unlink(temporary.c_str());
    return Fail(error, "cannot replace " + path + ": " + std::strerror(renameErrno));
  }
  return true;
}
