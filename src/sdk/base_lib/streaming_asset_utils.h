#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <string_view>

namespace pelmora::sdk {

// The SDK's two folders: the read-only one shipped with the game, and its own inside the player's data folder.
class PathUtils {
 public:
  static std::filesystem::path GetStreamingAssetFullPath(std::string_view path);
  static std::filesystem::path GetPersistentDataFullPath(std::string_view path);
};

// Reads a shipped data file through a copy of it in the persistent folder.
class StreamingAssetUtils {
 public:
  // Without `isUseCache`, or with no copy yet, the shipped file is first copied over the copy. Throws when it cannot
  // be.
  static std::string ReadAllBytes(std::string_view path, bool isUseCache);
  static std::string ReadAllText(std::string_view path, bool isUseCache) { return ReadAllBytes(path, isUseCache); }
  // The same on a worker thread; a failure becomes the task's error.
  static std::future<std::string> ReadAllBytesAsync(std::string path, bool isUseCache);
  static std::future<std::string> ReadAllTextAsync(std::string path, bool isUseCache) {
    return ReadAllBytesAsync(std::move(path), isUseCache);
  }

  // For tools that write the shipped folder.
  static void SaveToStreamingAsset(std::string_view path, std::string_view bytes);
};

}  // namespace pelmora::sdk
