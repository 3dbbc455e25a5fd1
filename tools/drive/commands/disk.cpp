// The disk beneath the data folder: full, as a real one fills, or a folder that cannot be written.
#include <sys/resource.h>

#include <csignal>

#include "drive/vocabulary.h"
#include "engine/storage/prefs.h"
#include "engine/system/device.h"

namespace pelmora::drive {
namespace {

// No file of this process can then grow, and a write that would grow one fails as on a full disk.
void LimitFileSize(rlim_t size) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = std::min(size, limit.rlim_max);
  setrlimit(RLIMIT_FSIZE, &limit);
}

void SetDisk(Player&, Arguments& arguments) {
  const std::string state = arguments.Word();
  if (state != "full" && state != "room" && state != "unwritable") {
    Fail("the disk is full, has room, or is unwritable");
  }
  LimitFileSize(state == "full" ? 0 : RLIM_INFINITY);
  const bool isRefused = state == "unwritable";
  if (isRefused || Prefs::Trouble() == SaveTrouble::Unwritable) Prefs::Open(Device::DataFolder(), isRefused);
}

const Word<Command> kDisk("disk", {.run = SetDisk, .isLasting = true});

}  // namespace
}  // namespace pelmora::drive
