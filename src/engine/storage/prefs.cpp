/*
 * Keeps all preferences in memory and hands changes to a `SaveFile`. Getters and setters touch
 * only the map; setters and `Delete` also note the key in `changed`, and `Save` passes those keys
 * on, from `EndFrame` or `Commit`. `Open` fills the map from the folder, and `Close` stores what
 * is left and resets everything. All of it works on one `Store` without a lock, so it must stay on
 * one thread.
 */
#include "engine/storage/prefs.h"

#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/save_file.h"

namespace pelmora {
namespace {

struct Store {
  SaveFile::Values values;
  // Keys still to be stored. One that is missing from `values` has been deleted, and
  // `SaveFile::Store` erases it from the file.
  std::set<std::string> changed;
  // Null before `Open`, after `Close`, and when the folder could not be opened for saving.
  std::unique_ptr<SaveFile> file;
  std::filesystem::path folder;
  SaveTrouble trouble = SaveTrouble::None;
};

// Never destroyed: objects may write as they die at exit.
Store& TheStore() {
  static auto* const store = new Store;
  return *store;
}

// The pointer must not be kept: erasing the key or closing the store leaves it dangling.
const SaveFile::Value* Find(std::string_view key) {
  const auto found = TheStore().values.find(key);
  return found == TheStore().values.end() ? nullptr : &found->second;
}

// The game stores each key as one kind only, so a value of another kind, such as text where a number belongs, can
// only come from outside it: damage, as a value of no kind that the game stores is.
template <class T, class Fallback>
T Get(std::string_view key, Fallback fallback) {
  const SaveFile::Value* found = Find(key);
  if (!found) return T(fallback);
  // Nothing is converted: after `SetInt` with 5, `GetFloat` on that key gives its fallback and not
  // 5.0.
  if (const T* value = std::get_if<T>(found)) return *value;
  Log::ErrorOnce(fmt::format("The preference {} is damaged and reads as absent", key));
  return T(fallback);
}

void Set(std::string_view key, SaveFile::Value value) {
  // Setting an equal value again marks nothing, so game code may do it every frame without causing
  // a write. A value of another kind counts as different.
  if (const SaveFile::Value* old = Find(key); old && *old == value) return;
  TheStore().values.insert_or_assign(std::string(key), std::move(value));
  TheStore().changed.emplace(key);
}

std::string_view CauseOf(SaveTrouble trouble) {
  switch (trouble) {
    case SaveTrouble::DiskFull: return "the disk is full";
    case SaveTrouble::Unwritable: return "the data folder cannot be written";
    default: return "the system refuses the file";
  }
}

bool Save(bool secure) {
  Store& store = TheStore();
  // Without a file, as in a folder that cannot be written, nothing is kept.
  if (!store.file) {
    store.changed.clear();
    // Before `Open` there is no trouble, and memory is all that was promised, so this succeeds.
    // After a failed `Open` the trouble remains, and `Commit` returns false.
    return store.trouble == SaveTrouble::None;
  }
  try {
    if (!store.changed.empty()) store.file->Store(store.values, store.changed);
    // Reached only if `Store` did not throw. After a failure the keys stay, and the next call
    // tries them again with the values of that time.
    store.changed.clear();
    if (secure) store.file->Secure();
    store.trouble = SaveTrouble::None;
  } catch (const SaveFile::Failure& failure) {
    // Only the step from no trouble to trouble is logged: a disk that stays full for 300 frames
    // gives one line, not 300.
    if (std::exchange(store.trouble, failure.trouble) == SaveTrouble::None) {
      Log::Error("cannot save the game, and will keep trying: {} ({})", CauseOf(failure.trouble), failure.what());
    }
  }
  return store.changed.empty();
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }

float Prefs::GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Get<std::string>(key, fallback);
}

bool Prefs::Has(std::string_view key) { return Find(key) != nullptr; }

std::optional<Prefs::Kind> Prefs::KindOf(std::string_view key) {
  const SaveFile::Value* found = Find(key);
  if (!found) return std::nullopt;
  static_assert(std::variant_size_v<SaveFile::Value> == 4);
  // The order is that of the variant's alternatives, and the assertion stops the build if their
  // number changes. `Int` stands twice because the wider number of `SetInt64` is an alternative of
  // its own.
  return std::array{Kind::Int, Kind::Float, Kind::Text, Kind::Int}.at(found->index());
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }

void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }

void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Prefs::SetInt64(std::string_view key, int64_t value) {
  // 2147483647 still fits and becomes an int. 2147483648 is stored in the wider kind, for which
  // `GetInt` gives the fallback.
  if (std::in_range<int>(value)) return SetInt(key, static_cast<int>(value));
  Set(key, value);
}

void Prefs::Delete(std::string_view key) {
  // Deleting an absent key marks nothing, so it causes no write.
  if (TheStore().values.erase(std::string(key)) > 0) TheStore().changed.emplace(key);
}

void Prefs::DeleteAll() {
  // `Keys` returns copies, so `Delete` can erase from the map while this loop runs.
  for (const std::string& key : Keys()) Delete(key);
}

std::vector<std::string> Prefs::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : TheStore().values) keys.push_back(key);
  return keys;
}

std::optional<std::string> Prefs::Describe(std::string_view key) {
  const SaveFile::Value* found = Find(key);
  if (!found) return std::nullopt;
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, *found);
}

void Prefs::Open(const std::filesystem::path& dataFolder, bool isRefused) {
  // Comes first because the old file holds the lock on its folder, which would make opening the
  // same folder again fail. It also drops values set before `Open`.
  Close();
  Store& store = TheStore();
  store.folder = dataFolder;
  try {
    // A folder in use by another game throws a plain `std::runtime_error`, which the handler below
    // does not catch, so it reaches the caller.
    store.file = std::make_unique<SaveFile>(dataFolder, store.values, isRefused);
  } catch (const SaveFile::Failure& failure) {
    // `file` is still null here, so from now on `Save` keeps nothing. The values are read afresh,
    // since the failed constructor may have left the map empty or already filled.
    store.values = SaveFile::ReadWithoutWriting(dataFolder);
    store.trouble = failure.trouble;
    Log::Error("{}; play goes on, but nothing of it is kept", failure.what());
  }
}

void Prefs::EndFrame() { Save(/*secure=*/false); }

bool Prefs::Commit() { return Save(/*secure=*/true); }

SaveTrouble Prefs::Trouble() { return TheStore().trouble; }

std::filesystem::path Prefs::Folder() { return TheStore().folder; }

void Prefs::Close() {
  // Must come before the reset, which drops the values and the changed keys. The reset also
  // destroys the `SaveFile`, and that frees the folder.
  Commit();
  TheStore() = {};
}

}  // namespace pelmora
