/*
 * Writes into a temporary file in the target's own folder, then renames it over the target, so
 * that readers see either the old content or the new. The constructor, `Append` and `Finish` share
 * `error`: once it is set, later steps do no more work, and a caller need only look at what
 * `Finish` returns.
 */
#include "engine/storage/pending_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <regex>
#include <system_error>

#include "engine/core/log.h"

namespace pelmora {

PendingFile::PendingFile(std::filesystem::path target) : target(std::move(target)) {
  static std::atomic<int> count = 0;
  // The parameter has been moved from and hides the member, hence `this->`. The process and the
  // count keep simultaneous writes of one target apart: the first write by process 812 to saves.db
  // uses saves.db.812-1.tmp.
  temporary = fmt::format("{}.{}-{}.tmp", this->target.string(), getpid(), ++count);
  std::error_code reportedByOpen;
  std::filesystem::create_directories(temporary.parent_path(), reportedByOpen);
  descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  Check(descriptor >= 0);
}

PendingFile::~PendingFile() {
  if (descriptor < 0) return;
  close(descriptor);
  // After a successful rename nothing has this name any more, and the call does nothing. Otherwise
  // it removes the unfinished file.
  unlink(temporary.c_str());
}

bool PendingFile::Append(std::string_view bytes) {
  while (error == 0 && !bytes.empty()) {
    // The system may take only part: if 6000 of 10000 bytes are written, the next turn offers the
    // other 4000. An interrupted call is simply repeated.
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    Check(written >= 0 || errno == EINTR);
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return error == 0;
}

bool PendingFile::Finish() {
  // The bytes must reach the disk before the rename, or a power cut could leave the target's name
  // on incomplete content.
  if (error == 0) Check(fdatasync(descriptor) == 0);
  if (error == 0) Check(std::rename(temporary.c_str(), target.c_str()) == 0);
  if (error != 0) Log::Error("cannot write {}: {}", target.string(), std::generic_category().message(error));
  return error == 0;
}

int PendingFile::RemoveLeftovers(const std::filesystem::path& folder) {
  // As the constructor names them: the target, the process and a count.
  static const std::regex kTemporaryName(R"(.+\.(\d+)-\d+\.tmp)");
  namespace fs = std::filesystem;
  // Files are deleted only after the walk, so that the folders do not change under the iterator.
  std::vector<fs::path> leftovers;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
       !error && entry != fs::end(entry); entry.increment(error)) {
    std::smatch name;
    const std::string file = entry->path().filename().string();
    if (!entry->is_regular_file(error) || !std::regex_match(file, name, kTemporaryName)) continue;
    // For saves.db.812-1.tmp the first group is 812. Files with this process's own number stay,
    // since they may still be in use.
    if (name[1] != std::to_string(getpid())) leftovers.push_back(entry->path());
  }
  for (const fs::path& file : leftovers) fs::remove(file, error);
  if (!leftovers.empty()) Log::Warning("removed {} unfinished files that writes cut short had left", leftovers.size());
  return static_cast<int>(leftovers.size());
}

void PendingFile::Check(bool succeeded) {
  // `errno` holds only until another call changes it, so `Check` must directly follow the call
  // that it judges.
  if (!succeeded) error = errno;
}

}  // namespace pelmora
