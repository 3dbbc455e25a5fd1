/*
 * Numbers each record type once per process and keeps the current run's records in a vector under
 * those numbers.
 */
#include "engine/system/run_records.h"

#include <utility>

namespace pelmora {

std::size_t RunRecords::NextIndex() {
  static std::size_t next = 0;
  return next++;
}

std::vector<std::unique_ptr<RunRecords::Held>>& RunRecords::All() {
  static std::vector<std::unique_ptr<Held>> all;
  return all;
}

void RunRecords::Forget() {
  // Moved out first, so that a destructor that calls `Of` fills the new vector, not the one being
  // emptied.
  std::vector<std::unique_ptr<Held>> old = std::exchange(All(), {});
  while (!old.empty()) old.pop_back();
}

}  // namespace pelmora
