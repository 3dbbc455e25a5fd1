#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace SQLite {  // NOLINT(readability-identifier-naming): the library names it.
class Database;
}

namespace pelmora {

// The SQLite file behind `Prefs`, the lock on its folder, and the last good copy that stands in when it is damaged.
class SaveFile {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  // Fills `values` with what is stored. Throws one line fit to show the player.
  SaveFile(const std::filesystem::path& folder, Values& values);
  ~SaveFile();

  // Stores the changed keys, all or none; one that `values` lacks is deleted. Throws on failure.
  void Store(const Values& values, const std::set<std::string>& changed);
  // Forces what is stored onto the disk and makes it the last good copy. Throws on failure.
  void Secure();

 private:
  // Held for as long as the game runs; the system frees it however the process ends.
  class FolderLock {
   public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

   private:
    int descriptor;
  };

  Values LoadOrRecover();
  bool TryLoad(Values& values);
  // Throws SQLite's own exception. `isAlone` takes the file for this process only, which needs no files beside it.
  bool Load(Values& values, bool isAlone);
  void Create();
  void SetAside();
  // Reports the changes that a damaged journal of a killed run held, and keeps it.
  void CheckJournal(std::string_view journal);

  FolderLock lock;
  std::filesystem::path file;
  std::filesystem::path goodCopy;
  std::unique_ptr<SQLite::Database> database;
  bool isSecured = false;
  // The file as it was could not be used.
  bool isRecovered = false;
};

}  // namespace pelmora
