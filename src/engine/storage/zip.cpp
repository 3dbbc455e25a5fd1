#include "engine/storage/zip.h"

#include <zip.h>

#include <array>

#include "engine/core/late_library.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace pelmora {
namespace {

constexpr size_t kLargestEntry = 64 << 20;

// Opened at the first archive, which no launch reads before its first picture.
struct ZipLibrary {
  LateLibrary library{"libzip.so.4"};
  PELMORA_LATE_FUNCTION(library, zip_source_buffer_create);
  PELMORA_LATE_FUNCTION(library, zip_source_free);
  PELMORA_LATE_FUNCTION(library, zip_open_from_source);
  PELMORA_LATE_FUNCTION(library, zip_discard);
  PELMORA_LATE_FUNCTION(library, zip_get_num_entries);
  PELMORA_LATE_FUNCTION(library, zip_get_name);
  PELMORA_LATE_FUNCTION(library, zip_fopen);
  PELMORA_LATE_FUNCTION(library, zip_fclose);
  PELMORA_LATE_FUNCTION(library, zip_fread);
  PELMORA_LATE_FUNCTION(library, zip_stat);
};

// None where it cannot be opened; then no archive can be read.
const ZipLibrary* TheZipLibrary() { return LateLibrary::OpenOnce<ZipLibrary>(); }

}  // namespace

std::optional<Zip> Zip::FromFile(const std::filesystem::path& file) {
  return FromBytes(Files::Read(file).value_or(""));
}

std::optional<Zip> Zip::FromBytes(std::string bytes) {
  const ZipLibrary* const zip = TheZipLibrary();
  if (bytes.empty() || !zip) return std::nullopt;
  const auto kept = std::make_shared<const std::string>(std::move(bytes));
  zip_source_t* source = zip->zip_source_buffer_create(kept->data(), kept->size(), 0, nullptr);
  zip_t* opened = source ? zip->zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
  if (!opened) {
    zip->zip_source_free(source);
    return std::nullopt;
  }
  Zip result;
  result.archive.reset(opened,
                       [kept, zip](zip_t* archive) { zip->zip_discard(archive); });  // It reads from `kept` until then.
  return result;
}

std::vector<std::string> Zip::Names() const {
  // An archive was opened, so the library was.
  const ZipLibrary& zip = *TheZipLibrary();
  std::vector<std::string> names;
  for (zip_int64_t i = 0; i < zip.zip_get_num_entries(archive.get(), 0); ++i) {
    const char* name = zip.zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
    if (name && !std::string_view(name).ends_with('/')) names.emplace_back(name);
  }
  return names;
}

std::optional<std::string> Zip::Read(const std::string& name) const {
  const ZipLibrary& zip = *TheZipLibrary();
  const std::unique_ptr<zip_file_t, decltype(zip.zip_fclose)> entry(zip.zip_fopen(archive.get(), name.c_str(), 0),
                                                                    zip.zip_fclose);
  if (!entry) return std::nullopt;
  std::string bytes;
  if (zip_stat_t declared; zip.zip_stat(archive.get(), name.c_str(), 0, &declared) == 0) {
    bytes.reserve(std::min<size_t>(declared.size, kLargestEntry));
  }
  std::array<char, 16384> block;
  // The size that an entry declares is only a hint, and its checksum is only checked by reading to the very end.
  while (bytes.size() <= kLargestEntry) {
    const zip_int64_t count = zip.zip_fread(entry.get(), block.data(), block.size());
    if (count < 0) break;
    if (count == 0) return bytes;
    bytes.append(block.data(), static_cast<size_t>(count));
  }
  return std::nullopt;
}

Zip::Extracted Zip::ExtractTo(const std::filesystem::path& folder) const { return ExtractTo(folder, ""); }

Zip::Extracted Zip::ExtractTo(const std::filesystem::path& folder, std::string_view within) const {
  Extracted outcome = Extracted::Whole;
  for (const std::string& name : Names()) {
    const std::string_view path = name;
    const std::optional<std::filesystem::path> target =
        path.starts_with(within) ? Files::Inside(folder, path.substr(within.size())) : std::nullopt;
    const std::optional<std::string> bytes = target ? Read(name) : std::nullopt;
    if (!target || !bytes) {
      Log::Error("refused the archive entry {}", name);
      outcome = Extracted::Refused;
      continue;
    }
    // Inside the archive's own folder, a folder where a file belongs can only be debris.
    if (std::error_code error; !within.empty() && std::filesystem::is_directory(*target, error)) {
      Log::Warning("a folder stood where the archive's {} belongs, and is replaced", name);
      std::filesystem::remove_all(*target, error);
    }
    if (!Files::Write(*target, *bytes) && outcome == Extracted::Whole) outcome = Extracted::Unwritten;
  }
  return outcome;
}

}  // namespace pelmora
