#include "platform/store/corrupt_store_file.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/base/log.h"

namespace engine {
namespace {

// A write-ahead log left at path would be replayed into the fresh database, so the companions
// move with the main file.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

bool NameIsFree(const std::string& target) {
  if (Exists(target)) return false;
  for (const char* suffix : kCompanionSuffixes) {
    if (Exists(target + suffix)) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> NotADatabaseReason(const std::string& path) {
  // Every SQLite file of at least one page starts with this; the smallest page is 512 bytes.
  static constexpr char kHeader[] = "SQLite format 3";
  constexpr std::uintmax_t kSmallestPage = 512;

  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size == 0) return std::nullopt;
  if (size < kSmallestPage) return Str("only ", size, " bytes long");
  char start[sizeof kHeader] = {};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(start, sizeof start)) return std::nullopt;  // unreadable: SQLite will say why
  if (std::memcmp(start, kHeader, sizeof kHeader) != 0) return std::string("no SQLite header");
  return std::nullopt;
}

std::optional<std::string> MoveCorruptStoreAside(const std::string& path) {
  std::string target = path + ".corrupt";
  for (int n = 2; !NameIsFree(target); ++n) target = Str(path, ".corrupt.", n);

  std::error_code error;
  std::filesystem::rename(path, target, error);
  if (error) {
    Log::Error(Str("[Store] Cannot move ", path, " to ", target, ": ", error.message()));
    return std::nullopt;
  }
  for (const char* suffix : kCompanionSuffixes) {
    if (!Exists(path + suffix)) continue;
    std::filesystem::rename(path + suffix, target + suffix, error);
    if (error) {
      Log::Error(
          Str("[Store] Cannot move ", path, suffix, " to ", target, suffix, ": ", error.message()));
      return std::nullopt;
    }
  }
  return target;
}

}  // namespace engine
