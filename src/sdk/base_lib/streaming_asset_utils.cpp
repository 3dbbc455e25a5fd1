#include "sdk/base_lib/streaming_asset_utils.h"

#include <fstream>
#include <stdexcept>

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

// A copy is rewritten at every read that does not use it, so it needs no proof against a power cut.
bool WriteCopy(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  // Whatever stands in the copy's place, a folder too, is the copy's to replace.
  if (std::filesystem::is_directory(file, ignored)) {
    Log::Warning("A folder stood in the place of {}; the copy replaces it", file.filename().string());
    std::filesystem::remove_all(file, ignored);
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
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
  if (!isUseCache || !Files::Exists(copy)) {
    const std::optional<std::string> shipped = Files::Read(source);
    const bool isCopied = shipped && WriteCopy(copy, *shipped);
    if (!isCopied) {
      const std::string error = fmt::format("Cannot copy {}", source.string());
      Log::Error("Error: {}", error);
      throw std::runtime_error(error);
    }
  }
  std::optional<std::string> bytes = Files::Read(copy);
  if (!bytes) throw std::runtime_error(fmt::format("Cannot read {}", copy.string()));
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
