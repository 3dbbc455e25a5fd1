/*
 * Turns ids into paths and keeps the sets of locked and default ids, both under one mutex. A
 * locked id is an entry in a set and not a held mutex, so one thread may take it and another
 * release it, as `Delete` does with its worker.
 */
#include "foundation/static_resources/resource_folder.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "foundation/static_resources/sub_thread_controller.h"

namespace pelmora {

bool ResourceFolder::IsValidId(const std::string& id) {
  using namespace std::string_view_literals;
  // The `sv` suffix keeps the null character in the searched set, where a plain C string would end
  // before it. A name such as "a..b" is refused too.
  return !id.empty() && id != "." && id.find_first_of("/\\\0"sv) == std::string::npos &&
         id.find("..") == std::string::npos;
}

std::filesystem::path ResourceFolder::PathOf(const std::string& id) const {
  if (!IsValidId(id)) throw std::invalid_argument("not a resource id: " + id);
  return home / id;
}

bool ResourceFolder::TryLock(const std::string& id) {
  const std::scoped_lock lock(mutex);
  // Checks and takes in one step, so of two threads asking at once one gets true.
  return locked.insert(id).second;
}

void ResourceFolder::Unlock(const std::string& id) {
  const std::scoped_lock lock(mutex);
  locked.erase(id);
}

bool ResourceFolder::IsLocked(const std::string& id) const {
  const std::scoped_lock lock(mutex);
  return locked.contains(id);
}

void ResourceFolder::SetDefault(const std::string& id, bool isDefault) {
  const std::scoped_lock lock(mutex);
  if (isDefault) {
    defaults.insert(id);
  } else {
    defaults.erase(id);
  }
}

bool ResourceFolder::IsDefault(const std::string& id) const {
  const std::scoped_lock lock(mutex);
  return defaults.contains(id);
}

std::set<std::string> ResourceFolder::Defaults() const {
  const std::scoped_lock lock(mutex);
  // A copy, so the caller can go through it without the mutex.
  return defaults;
}

void ResourceFolder::Delete(const std::string& id, bool isForced) {
  if (!IsValidId(id)) return Log::Error("Delete file error: not a resource id: {}", id);
  const bool tookLock = TryLock(id);
  if (!tookLock && !isForced) return;
  // The worker's own pointer keeps the folder alive until the file is gone, which requires that a
  // `shared_ptr` owns this object.
  Workers::Run([folder = shared_from_this(), id, tookLock] {
    std::error_code error;
    // A folder in the place of a resource would stop it from ever coming back.
    std::filesystem::remove_all(folder->PathOf(id), error);
    // A file that was already missing is no error, so its id is unlocked as usual.
    if (error) {
      SubThreadController::RunOnMainThread([error] { Log::Error("Delete file error: {}", error.message()); });
    } else if (tookLock) {
      folder->Unlock(id);
    }
  });
}

}  // namespace pelmora
