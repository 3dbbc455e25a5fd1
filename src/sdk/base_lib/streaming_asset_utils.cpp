#include "sdk/base_lib/streaming_asset_utils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/system/device.h"

namespace pelmora::sdk {
namespace {

// A name from a wiring file or a caller never leads out of its folder.
std::filesystem::path Inside(const std::filesystem::path& folder, std::string_view path) {
  const std::optional<std::filesystem::path> file = Files::Inside(folder, path);
  if (!file) throw std::invalid_argument(fmt::format("{} is not a file of the folder", path));
  return *file;
}

// Writes a new file, never through a link; the error number, or 0.
int WriteNew(const std::filesystem::path& file, std::string_view bytes) {
  unlink(file.c_str());
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (descriptor < 0) return errno;
  int failure = 0;
  while (failure == 0 && !bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    if (written < 0 && errno != EINTR) failure = errno;
  }
  if (close(descriptor) != 0 && failure == 0) failure = errno;
  return failure;
}

// The copy's place is the SDK's own: a link planted there, or a folder, is replaced, never written through. The copy
// is written under a temporary name beside it and renamed over it. None on success, else why it failed.
std::optional<std::string> WriteCopy(const std::filesystem::path& file, std::string_view bytes) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path folder = file.parent_path();
  if (fs::is_symlink(folder, error)) {
    Log::Warning("A link stood in the place of the folder {}; a folder replaces it", folder.string());
    fs::remove(folder, error);
  }
  // The folder's own failure says why, where the write into it would only find no folder.
  if (fs::create_directories(folder, error); error) return error.message();
  const fs::file_status standing = fs::symlink_status(file, error);
  if (fs::is_directory(standing)) {
    Log::Warning("A folder stood in the place of {}; the copy replaces it", file.filename().string());
    fs::remove_all(file, error);
  } else if (fs::is_symlink(standing)) {
    Log::Warning("A link stood in the place of {}; the copy replaces it", file.filename().string());
  }
  // Named as the engine names its pending files, so that a kill's leftover is swept; one name a thread.
  const fs::path temporary =
      fmt::format("{}.{}-{}.tmp", file.string(), getpid(), std::hash<std::thread::id>{}(std::this_thread::get_id()));
  int failure = WriteNew(temporary, bytes);
  if (failure == 0 && std::rename(temporary.c_str(), file.c_str()) != 0) failure = errno;
  if (failure == 0) return std::nullopt;
  unlink(temporary.c_str());
  return std::generic_category().message(failure);
}

// A copy that is a link is not the SDK's: it counts as no copy.
bool HasCopy(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error));
}

// The system's word for why a file that could not be read cannot be, as far as it says.
std::string WhyUnreadable(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  int cause = descriptor < 0 ? errno : 0;
  if (descriptor >= 0) {
    std::error_code error;
    cause = std::filesystem::is_directory(file, error) ? EISDIR : EIO;
    close(descriptor);
  }
  return std::generic_category().message(cause);
}

[[noreturn]] void Fail(const std::string& error) {
  Log::Error("Error: {}", error);
  throw std::runtime_error(error);
}

}  // namespace

std::filesystem::path PathUtils::GetStreamingAssetFullPath(std::string_view path) {
  return Inside(Assets::PathOf("data/sdk"), path);
}

std::filesystem::path PathUtils::GetPersistentDataFullPath(std::string_view path) {
  return Inside(Device::DataFolder() / "sdk", path);
}

std::string StreamingAssetUtils::ReadAllBytes(std::string_view path, bool isUseCache) {
  const std::filesystem::path source = PathUtils::GetStreamingAssetFullPath(path);
  const std::filesystem::path copy = PathUtils::GetPersistentDataFullPath(path);
  Log::Debug("StreamingAssetUtils.ReadAllBytesAsync: {} {}", source.string(), copy.string());
  if (!isUseCache || !HasCopy(copy)) {
    std::optional<std::string> shipped = Files::Read(source);
    if (!shipped) Fail(fmt::format("Cannot read the shipped file {}: {}", source.string(), WhyUnreadable(source)));
    // A data folder that cannot be written, or a full disk, keeps no copy; the shipped file says the same.
    if (const std::optional<std::string> error = WriteCopy(copy, *shipped)) {
      Log::Warning("Cannot write the copy {}: {}; the shipped file is read in its place", copy.string(), *error);
      return std::move(*shipped);
    }
  }
  std::optional<std::string> bytes = Files::Read(copy);
  if (!bytes) Fail(fmt::format("Cannot read the copy {}: {}", copy.string(), WhyUnreadable(copy)));
  return std::move(*bytes);
}

std::future<std::string> StreamingAssetUtils::ReadAllBytesAsync(std::string path, bool isUseCache) {
  return std::async(std::launch::async,
                    [path = std::move(path), isUseCache] { return ReadAllBytes(path, isUseCache); });
}

void StreamingAssetUtils::SaveToStreamingAsset(std::string_view path, std::string_view bytes) {
  Files::Write(PathUtils::GetStreamingAssetFullPath(path), bytes);
}

}  // namespace pelmora::sdk
