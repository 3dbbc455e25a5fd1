#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/save_trouble.h"

namespace SQLite {  // NOLINT(readability-identifier-naming): the library names it.
class Database;
}

namespace pelmora {

// The SQLite file behind `Prefs`, the lock on its folder, and the last good copy that stands in when it is damaged.
class SaveFile {
 public:
  // The last is never stored by the game, nor read back: a tool stores it to make a save as damaged as one from
  // outside.
  using Value = std::variant<int, float, std::string, int64_t>;
  using Values = std::map<std::string, Value, std::less<>>;

  // What stops the saves from being kept: one line fit to show the player, and its cause.
  struct Failure : std::runtime_error {
    Failure(SaveTrouble trouble, const std::string& what) : std::runtime_error(what), trouble(trouble) {}
    SaveTrouble trouble;
  };

  // Fills `values` with what is stored. Throws `Failure` when the folder cannot keep saves, and a plain error when
  // another game holds it. `isRefused` acts as a folder that cannot be written would, for tests.
  SaveFile(const std::filesystem::path& folder, Values& values, bool isRefused = false);
  ~SaveFile();

  // What the folder holds, read without writing anything, for a folder in which nothing can be kept.
  static Values ReadWithoutWriting(const std::filesystem::path& folder);

  // Stores the changed keys, all or none; one that `values` lacks is deleted. Throws `Failure`.
  void Store(const Values& values, const std::set<std::string>& changed);
  // Forces what is stored onto the disk and makes it the last good copy. Throws `Failure`.
  void Secure();

 private:
  // Held for as long as the game runs; the system frees it however the process ends.
  class FolderLock {
   public:
    FolderLock(const std::filesystem::path& folder, bool isRefused);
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
  // Writes what an older or foreign file held into a new one of the game's own shape, and keeps the old one aside.
  void Reshape(const Values& values);
  void Create();
  std::filesystem::path MakeFresh(const Values& values) const;
  void SetAside(std::string_view why = "is damaged");
  // A folder, or anything but a file, where SQLite keeps a journal or index, or where the game makes a file anew or
  // keeps the last good copy, would lock the saves.
  void ClearWayForCompanions() const;
  static Failure FailureOf(const std::exception& failure, int systemError);
  // Reports the changes that a damaged journal of a killed run held, and keeps it.
  void CheckJournal(std::string_view journal);

  FolderLock lock;
  std::filesystem::path file;
  std::filesystem::path goodCopy;
  std::unique_ptr<SQLite::Database> database;
  bool isSecured = false;
  // The file as it was could not be used.
  bool isRecovered = false;
  // The file last loaded holds the one table of the game's own shape, and nothing else.
  bool isOwnShape = true;
};

}  // namespace pelmora
