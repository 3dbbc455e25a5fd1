#pragma once

#include <filesystem>
#include <string_view>

namespace pelmora {

// A file being written under a temporary name. It takes the place of its target only when `Finish` succeeds.
class PendingFile {
 public:
  explicit PendingFile(std::filesystem::path target);
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile();

  bool Append(std::string_view bytes);
  // Logs why, if this or any earlier step failed.
  bool Finish();

  // Deletes, anywhere below the folder, what writes of other processes, cut short by a kill, left under their
  // temporary names. Call it only while no other process may write there. Returns how many there were.
  static int RemoveLeftovers(const std::filesystem::path& folder);

 private:
  void Check(bool succeeded);

  std::filesystem::path target;
  std::filesystem::path temporary;
  int descriptor = -1;
  int error = 0;
};

}  // namespace pelmora
