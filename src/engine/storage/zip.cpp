#include "engine/storage/zip.h"

#include <zip.h>

#include <array>

#include "engine/core/late_library.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/pending_file.h"

namespace pelmora {
namespace {

constexpr size_t kLargestEntry = 64 << 20;

// Opened at the first archive, which no launch reads before its first picture.
struct ZipLibrary {
  LateLibrary library{"libzip.so.4"};
  PELMORA_LATE_FUNCTION(library, zip_source_buffer_create);
  PELMORA_LATE_FUNCTION(library, zip_source_file_create);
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

// Takes the source, which reads from `kept` if it is given. None where it is not an archive.
std::shared_ptr<zip_t> Open(const ZipLibrary& zip, zip_source_t* source, std::shared_ptr<const std::string> kept) {
  zip_t* opened = source ? zip.zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
  if (!opened) {
    zip.zip_source_free(source);
    return nullptr;
  }
  return {opened, [kept = std::move(kept), &zip](zip_t* archive) {
            zip.zip_discard(archive);  // It reads from `kept` until then.
          }};
}

}  // namespace

std::optional<Zip> Zip::FromFile(const std::filesystem::path& file) {
  // Read from the file as its entries are, so that the archive is never in memory whole.
  std::error_code hasNoSize;
  if (std::filesystem::file_size(file, hasNoSize) == 0 || hasNoSize) return std::nullopt;
  const ZipLibrary* const zip = TheZipLibrary();
  if (!zip) return std::nullopt;
  constexpr zip_int64_t kToTheEnd = -1;
  Zip result;
  result.archive = Open(*zip, zip->zip_source_file_create(file.c_str(), 0, kToTheEnd, nullptr), nullptr);
  if (!result.archive) return std::nullopt;
  return result;
}

std::optional<Zip> Zip::FromBytes(std::string bytes) {
  const ZipLibrary* const zip = TheZipLibrary();
  if (bytes.empty() || !zip) return std::nullopt;
  auto kept = std::make_shared<const std::string>(std::move(bytes));
  Zip result;
  // The source is made before `kept` is handed over: the arguments of one call come in no set order.
  zip_source_t* const source = zip->zip_source_buffer_create(kept->data(), kept->size(), 0, nullptr);
  result.archive = Open(*zip, source, std::move(kept));
  if (!result.archive) return std::nullopt;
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

bool Zip::Stream(const std::string& name, const std::function<void(std::string_view)>& take) const {
  const ZipLibrary& zip = *TheZipLibrary();
  const std::unique_ptr<zip_file_t, decltype(zip.zip_fclose)> entry(zip.zip_fopen(archive.get(), name.c_str(), 0),
                                                                    zip.zip_fclose);
  if (!entry) return false;
  std::array<char, 16384> block;
  // The size that an entry declares is only a hint, and its checksum is only checked by reading to the very end.
  for (size_t size = 0; size <= kLargestEntry;) {
    const zip_int64_t count = zip.zip_fread(entry.get(), block.data(), block.size());
    if (count < 0) return false;
    if (count == 0) return true;
    size += static_cast<size_t>(count);
    take(std::string_view(block.data(), static_cast<size_t>(count)));
  }
  return false;
}

std::optional<std::string> Zip::Read(const std::string& name) const {
  std::string bytes;
  const ZipLibrary& zip = *TheZipLibrary();
  if (zip_stat_t declared; zip.zip_stat(archive.get(), name.c_str(), 0, &declared) == 0) {
    bytes.reserve(std::min<size_t>(declared.size, kLargestEntry));
  }
  if (!Stream(name, [&bytes](std::string_view block) { bytes.append(block); })) return std::nullopt;
  return bytes;
}

Zip::Extracted Zip::ExtractTo(const std::filesystem::path& folder) const { return ExtractTo(folder, ""); }

Zip::Extracted Zip::ExtractTo(const std::filesystem::path& folder, std::string_view within) const {
  Extracted outcome = Extracted::Whole;
  for (const std::string& name : Names()) {
    const std::string_view path = name;
    const std::optional<std::filesystem::path> target =
        path.starts_with(within) ? Files::Inside(folder, path.substr(within.size())) : std::nullopt;
    // Each entry goes to its file a block at a time, and replaces what is there only once it has been read whole.
    std::optional<PendingFile> pending;
    const auto write = [&pending, &target](std::string_view block) {
      if (!pending) pending.emplace(*target);
      pending->Append(block);
    };
    if (!target || !Stream(name, write)) {
      Log::Error("refused the archive entry {}", name);
      outcome = Extracted::Refused;
      continue;
    }
    // Inside the archive's own folder, a folder where a file belongs can only be debris.
    if (std::error_code error; !within.empty() && std::filesystem::is_directory(*target, error)) {
      Log::Warning("a folder stood where the archive's {} belongs, and is replaced", name);
      std::filesystem::remove_all(*target, error);
    }
    if (!pending) pending.emplace(*target);
    if (!pending->Finish() && outcome == Extracted::Whole) outcome = Extracted::Unwritten;
  }
  return outcome;
}

}  // namespace pelmora
