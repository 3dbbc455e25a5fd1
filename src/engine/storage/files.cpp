/*
 * Does each piece of file work in one call that keeps no state and tells failure by its result.
 * Questions and reads fail in silence and leave the report to the caller, while changes log their
 * own failures. `Write` goes through a `PendingFile`, but `Append` adds to the file in place.
 */
#include "engine/storage/files.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/core/log.h"
#include "engine/storage/pending_file.h"

namespace pelmora {

namespace fs = std::filesystem;

fs::path Files::ProgramFolder() {
  std::error_code error;
  // Linux keeps this link to the running executable. If it cannot be read, the result is an empty
  // path.
  return fs::read_symlink("/proc/self/exe", error).parent_path();
}

bool Files::Exists(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

std::optional<std::string> Files::Read(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::string bytes;
  std::error_code hasNoSize;
  // The size only saves reallocations. The loop reads to the end whatever it says: 20000 bytes
  // come as 16384 and then 3616, and that short read ends the loop.
  if (const uintmax_t size = fs::file_size(file, hasNoSize); !hasNoSize) bytes.reserve(size);
  std::array<char, 16384> block;
  while (stream) {
    stream.read(block.data(), block.size());
    bytes.append(block.data(), static_cast<size_t>(stream.gcount()));
  }
  // A file that never opened has failed without reaching its end, so it gives none, while an empty
  // file gives an empty string.
  if (!stream.eof() || stream.bad()) return std::nullopt;
  return bytes;
}

std::vector<fs::path> Files::List(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  // An error ends the walk, and the files found until then are still returned.
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::end(entry); entry.increment(error)) {
    if (Exists(entry->path())) files.push_back(entry->path());
  }
  std::ranges::sort(files);
  return files;
}

bool Files::Write(const fs::path& file, std::string_view bytes) {
  PendingFile pending(file);
  // The result can be ignored, because `pending` remembers the error and `Finish` returns it.
  pending.Append(bytes);
  return pending.Finish();
}

bool Files::Append(const fs::path& file, std::string_view bytes) {
  std::error_code reportedByStream;
  fs::create_directories(file.parent_path(), reportedByStream);
  std::ofstream stream(file, std::ios::binary | std::ios::app);
  // Without the flush, a refused write could first show when the stream closes, after the result
  // is decided.
  stream << bytes << std::flush;
  if (!stream) Log::ErrorOnce(fmt::format("cannot add to {}", file.string()));
  return stream.good();
}

bool Files::Delete(const fs::path& file) {
  std::error_code error;
  // Removing a file that is not there is no error, so it counts as deleted.
  fs::remove(file, error);
  if (error) Log::Error("cannot delete {}: {}", file.string(), error.message());
  return !error;
}

bool Files::MakeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Log::Error("cannot make the folder {}: {}", folder.string(), error.message());
  return !error;
}

std::optional<fs::path> Files::Inside(const fs::path& folder, std::string_view name) {
  // Normalising first lets "a/../b" pass as "b", while "a/../../b" becomes "../b" and is refused.
  const fs::path relative = fs::path(name).lexically_normal();
  const bool leaves = relative.empty() || relative.is_absolute() || relative == "." || *relative.begin() == "..";
  // The system reads a path only up to its first zero byte, so such a name would open something
  // else than was checked.
  if (leaves || name.find('\0') != std::string_view::npos) return std::nullopt;
  return folder / relative;
}

}  // namespace pelmora
