#include "engine/storage/save_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kJournalSuffix = "-wal";
constexpr const char* kIndexSuffix = "-shm";

fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

std::runtime_error Unwritable(const fs::path& folder, std::string_view reason) {
  return std::runtime_error(fmt::format("cannot save in the data folder {}: {}", folder.string(), reason));
}

// A full disk or a refused write says nothing against the file itself.
bool MeansDamage(const SQLite::Exception& failure) {
  const int code = failure.getErrorCode();
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

SaveFile::Value ValueOf(const SQLite::Column& column) {
  if (column.isInteger()) return column.getInt();
  if (column.isText()) return column.getString();
  return static_cast<float>(column.getDouble());
}

}  // namespace

SaveFile::FolderLock::FolderLock(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw Unwritable(folder, error.message());
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0) {
    throw Unwritable(folder, std::generic_category().message(errno));
  }
  descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throw Unwritable(folder, std::generic_category().message(errno));
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw std::runtime_error(fmt::format("the game is already running on the data folder {}", folder.string()));
  }
}

SaveFile::FolderLock::~FolderLock() { close(descriptor); }

SaveFile::SaveFile(const fs::path& folder, Values& values)
    : lock(folder), file(folder / "saves.db"), goodCopy(folder / "saves.good.db") {
  // A journal left behind means that the last run was killed, and so never renewed the copy.
  const bool isCopyStale = Files::Exists(WithSuffix(file, kJournalSuffix));
  try {
    values = LoadOrRecover();
    if (isCopyStale) Secure();
  } catch (const std::exception& failure) {
    throw Unwritable(folder, failure.what());
  }
}

SaveFile::~SaveFile() = default;

void SaveFile::Store(const Values& values, const std::set<std::string>& changed) {
  SQLite::Transaction transaction(*database);
  SQLite::Statement write(*database, "REPLACE INTO prefs VALUES (?, ?)");
  SQLite::Statement erase(*database, "DELETE FROM prefs WHERE key = ?");
  for (const std::string& key : changed) {
    const auto found = values.find(key);
    SQLite::Statement& statement = found == values.end() ? erase : write;
    statement.bind(1, key);
    if (found != values.end()) std::visit([&](const auto& value) { write.bind(2, value); }, found->second);
    statement.exec();
    statement.reset();
  }
  transaction.commit();
  isSecured = false;
}

void SaveFile::Secure() {
  if (isSecured) return;
  database->exec("PRAGMA wal_checkpoint(PASSIVE)");
  // A file that has gone bad during the run must not replace the good copy.
  if (database->execAndGet("PRAGMA quick_check").getString() != "ok") throw std::runtime_error("the file is damaged");
  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
      sqlite3_serialize(database->getHandle(), "main", &size, 0), &sqlite3_free);
  isSecured = bytes && Files::Write(goodCopy, {reinterpret_cast<const char*>(bytes.get()), static_cast<size_t>(size)});
}

SaveFile::Values SaveFile::LoadOrRecover() {
  Values values;
  if (TryLoad(values)) return values;
  SetAside();
  if (const std::optional<std::string> copy = Files::Read(goodCopy)) {
    if (!Files::Write(file, *copy)) throw std::runtime_error("the last good copy could not be put back");
    if (TryLoad(values)) {
      Log::Warning("going on from the last good copy of the saves");
      return values;
    }
    SetAside();
  }
  Create();
  if (!TryLoad(values)) throw std::runtime_error("a new save file could not be read back");
  return values;
}

bool SaveFile::TryLoad(Values& values) {
  values.clear();
  if (!Files::Exists(file)) return false;
  try {
    database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE);
    if (sqlite3_db_readonly(database->getHandle(), "main") == 1) throw std::runtime_error("the file is read-only");
    // SQLite reads a last page that was cut short as if it ended in zeros.
    const auto pageSize = static_cast<uintmax_t>(database->execAndGet("PRAGMA page_size").getInt());
    if (fs::file_size(file) % pageSize != 0) return false;
    if (database->execAndGet("PRAGMA integrity_check").getString() != "ok") return false;
    for (SQLite::Statement rows(*database, "SELECT key, value FROM prefs"); rows.executeStep();) {
      values.emplace(rows.getColumn(0).getString(), ValueOf(rows.getColumn(1)));
    }
    database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA cache_size = 64");
    return true;
  } catch (const SQLite::Exception& failure) {
    if (!MeansDamage(failure)) throw;
    return false;
  }
}

// Under another name first, so that a kill cannot leave a half-made file that looks damaged.
void SaveFile::Create() {
  const fs::path fresh = WithSuffix(file, ".new");
  fs::remove(fresh);
  SQLite::Database(fresh.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
      .exec(
          "PRAGMA synchronous = OFF; PRAGMA journal_mode = OFF;"
          "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID; PRAGMA journal_mode = WAL");
  fs::rename(fresh, file);
}

void SaveFile::SetAside() {
  // Closing would otherwise write the journal into the damaged file.
  if (database) sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database.reset();
  const auto aside = [this](int number) { return WithSuffix(file, fmt::format(".damaged-{}", number)); };
  int number = 1;
  while (fs::exists(aside(number))) ++number;
  fs::remove(WithSuffix(file, kIndexSuffix));
  if (const fs::path journal = WithSuffix(file, kJournalSuffix); fs::exists(journal)) {
    fs::rename(journal, WithSuffix(aside(number), kJournalSuffix));
  }
  if (!fs::exists(file)) return;
  fs::rename(file, aside(number));
  Log::Warning("the save file is damaged; it is kept as {}", aside(number).string());
}

}  // namespace pelmora
