#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace pelmora {

// The files of the static resources, which of them are in use, and which are never to be cleaned away. It is what the
// store shares with its worker threads, so all of it is safe on any thread.
class ResourceFolder : public std::enable_shared_from_this<ResourceFolder> {
 public:
  explicit ResourceFolder(std::filesystem::path home) : home(std::move(home)) {}

  // An id is a plain file name: no separator and no "..".
  static bool IsValidId(const std::string& id);
  const std::filesystem::path& Home() const { return home; }
  // Throws for an id that is not valid.
  std::filesystem::path PathOf(const std::string& id) const;

  // False if it was locked already.
  bool TryLock(const std::string& id);
  void Unlock(const std::string& id);
  bool IsLocked(const std::string& id) const;

  void SetDefault(const std::string& id, bool isDefault);
  bool IsDefault(const std::string& id) const;
  std::set<std::string> Defaults() const;

  // On a worker. A locked file is left alone unless forced, and then its lock stays with whoever holds it. After a
  // failure the id stays locked for the run.
  void Delete(const std::string& id, bool isForced);

 private:
  const std::filesystem::path home;
  mutable std::mutex mutex;
  std::set<std::string> locked;
  std::set<std::string> defaults;
};

}  // namespace pelmora
