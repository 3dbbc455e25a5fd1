#include "engine/storage/zip.h"

#include <zip.h>

#include <array>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace pelmora {
namespace {

constexpr size_t kLargestEntry = 64 << 20;

}  // namespace

std::optional<Zip> Zip::FromFile(const std::filesystem::path& file) {
  return FromBytes(Files::Read(file).value_or(""));
}

std::optional<Zip> Zip::FromBytes(std::string bytes) {
  if (bytes.empty()) return std::nullopt;
  const auto kept = std::make_shared<const std::string>(std::move(bytes));
  zip_source_t* source = zip_source_buffer_create(kept->data(), kept->size(), 0, nullptr);
  zip_t* opened = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
  if (!opened) {
    zip_source_free(source);
    return std::nullopt;
  }
  Zip result;
  result.archive.reset(opened, [kept](zip_t* archive) { zip_discard(archive); });  // It reads from `kept` until then.
  return result;
}

std::vector<std::string> Zip::Names() const {
  std::vector<std::string> names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
    if (name && !std::string_view(name).ends_with('/')) names.emplace_back(name);
  }
  return names;
}

std::optional<std::string> Zip::Read(const std::string& name) const {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(archive.get(), name.c_str(), 0),
                                                                 &zip_fclose);
  if (!entry) return std::nullopt;
  std::string bytes;
  if (zip_stat_t declared; zip_stat(archive.get(), name.c_str(), 0, &declared) == 0) {
    bytes.reserve(std::min<size_t>(declared.size, kLargestEntry));
  }
  std::array<char, 16384> block;
  // The size that an entry declares is only a hint, and its checksum is only checked by reading to the very end.
  while (bytes.size() <= kLargestEntry) {
    const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size());
    if (count < 0) break;
    if (count == 0) return bytes;
    bytes.append(block.data(), static_cast<size_t>(count));
  }
  return std::nullopt;
}

bool Zip::ExtractTo(const std::filesystem::path& folder) const { return ExtractTo(folder, ""); }

bool Zip::ExtractTo(const std::filesystem::path& folder, std::string_view within) const {
  bool isComplete = true;
  for (const std::string& name : Names()) {
    const std::string_view path = name;
    const std::optional<std::filesystem::path> target =
        path.starts_with(within) ? Files::Inside(folder, path.substr(within.size())) : std::nullopt;
    const std::optional<std::string> bytes = target ? Read(name) : std::nullopt;
    if (!target || !bytes) {
      Log::Error("refused the archive entry {}", name);
      isComplete = false;
      continue;
    }
    // Inside the archive's own folder, a folder where a file belongs can only be debris.
    if (std::error_code error; !within.empty() && std::filesystem::is_directory(*target, error)) {
      Log::Warning("a folder stood where the archive's {} belongs, and is replaced", name);
      std::filesystem::remove_all(*target, error);
    }
    if (!Files::Write(*target, *bytes)) isComplete = false;
  }
  return isComplete;
}

}  // namespace pelmora
