#include "engine/storage/pending_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/core/log.h"

namespace pelmora {

PendingFile::PendingFile(std::filesystem::path target) : target(std::move(target)) {
  static std::atomic<int> count = 0;
  temporary = fmt::format("{}.{}-{}.tmp", this->target.string(), getpid(), ++count);
  std::error_code reportedByOpen;
  std::filesystem::create_directories(temporary.parent_path(), reportedByOpen);
  descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  Check(descriptor >= 0);
}

PendingFile::~PendingFile() {
  if (descriptor < 0) return;
  close(descriptor);
  unlink(temporary.c_str());
}

bool PendingFile::Append(std::string_view bytes) {
  while (error == 0 && !bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    Check(written >= 0 || errno == EINTR);
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return error == 0;
}

bool PendingFile::Finish() {
  if (error == 0) Check(fdatasync(descriptor) == 0);
  if (error == 0) Check(std::rename(temporary.c_str(), target.c_str()) == 0);
  if (error != 0) Log::Error("cannot write {}: {}", target.string(), std::generic_category().message(error));
  return error == 0;
}

void PendingFile::Check(bool succeeded) {
  if (!succeeded) error = errno;
}

}  // namespace pelmora
