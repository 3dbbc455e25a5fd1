#include "engine/storage/save_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/pending_file.h"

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

uint32_t BigEndianAt(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8U | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The frames of the journal that end a transaction of its own generation, as its headers say, counted from 1. None
// when even its header is damaged.
std::optional<std::vector<int>> CommitFrames(std::string_view journal) {
  constexpr size_t kHeaderSize = 32;
  constexpr size_t kFrameHeaderSize = 24;
  constexpr size_t kSaltAt = 16;
  constexpr size_t kFrameSaltAt = 8;
  constexpr uint32_t kMagic = 0x377f0682;
  if (journal.size() <= kHeaderSize) return std::vector<int>();
  const uint32_t pageSize = BigEndianAt(journal, 8);
  const bool hasPageSize = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
  if ((BigEndianAt(journal, 0) & ~1U) != kMagic || !hasPageSize) return std::nullopt;
  const std::string_view salt = journal.substr(kSaltAt, 8);
  std::vector<int> commits;
  int frame = 0;
  for (size_t at = kHeaderSize; at + kFrameHeaderSize + pageSize <= journal.size(); at += kFrameHeaderSize + pageSize) {
    if (journal.substr(at + kFrameSaltAt, 8) != salt) break;
    ++frame;
    if (BigEndianAt(journal, at + 4) != 0) commits.push_back(frame);
  }
  return commits;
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
  // Only now that the folder is ours can no other game be writing them.
  PendingFile::RemoveLeftovers(folder);
  // A journal left behind means that the last run was killed, and so never renewed the copy.
  const std::optional<std::string> journal = Files::Read(WithSuffix(file, kJournalSuffix));
  try {
    values = LoadOrRecover();
    if (journal) CheckJournal(*journal);
    if (journal) Secure();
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

// SQLite passes over a damaged journal in silence, and with it the last moments of play. A kill can tear the last
// transaction, and only that one, so losing it alone is no sign of damage.
void SaveFile::CheckJournal(std::string_view journal) {
  if (isRecovered || !database) return;
  const std::optional<std::vector<int>> commits = CommitFrames(journal);
  SQLite::Statement checkpoint(*database, "PRAGMA wal_checkpoint(PASSIVE)");
  const int read = checkpoint.executeStep() ? checkpoint.getColumn(1).getInt() : 0;
  const auto lost = commits ? std::ranges::count_if(*commits, [read](int frame) { return frame > read; }) : 0;
  const bool isHeaderDamaged = !commits && !journal.empty();
  if (lost < 2 && !isHeaderDamaged) return;
  int number = 1;
  while (fs::exists(WithSuffix(file, fmt::format("{}.damaged-{}", kJournalSuffix, number)))) ++number;
  const fs::path aside = WithSuffix(file, fmt::format("{}.damaged-{}", kJournalSuffix, number));
  Files::Write(aside, journal);
  Log::Error("the journal of the saves is damaged, so what was played last is lost ({}); it is kept as {}",
             commits ? fmt::format("{} of {} saves", lost, commits->size()) : "all of it", aside.string());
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
  if (!Files::Exists(file)) return false;
  try {
    return Load(values, /*isAlone=*/false);
  } catch (const SQLite::Exception& failure) {
    if (MeansDamage(failure)) return false;
    // Most likely the disk is full, and SQLite cannot make the index that it shares with other readers. Alone on the
    // file, as the folder's lock makes it, it needs none, and the saves can at least be read.
    database.reset();
    Log::Warning("the disk takes no more ({}): the saves are open, but nothing is stored until there is room",
                 failure.what());
  }
  try {
    return Load(values, /*isAlone=*/true);
  } catch (const SQLite::Exception& failure) {
    if (!MeansDamage(failure)) throw;
    return false;
  }
}

bool SaveFile::Load(Values& values, bool isAlone) {
  values.clear();
  database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE);
  if (isAlone) database->exec("PRAGMA locking_mode = EXCLUSIVE");
  if (sqlite3_db_readonly(database->getHandle(), "main") == 1) throw std::runtime_error("the file is read-only");
  // SQLite reads a last page that was cut short as if it ended in zeros.
  const auto pageSize = static_cast<uintmax_t>(database->execAndGet("PRAGMA page_size").getInt());
  if (fs::file_size(file) % pageSize != 0) return false;
  if (database->execAndGet("PRAGMA integrity_check").getString() != "ok") return false;
  for (SQLite::Statement rows(*database, "SELECT key, value FROM prefs"); rows.executeStep();) {
    values.emplace(rows.getColumn(0).getString(), ValueOf(rows.getColumn(1)));
  }
  if (!isAlone) database->exec("PRAGMA journal_mode = WAL");
  database->exec("PRAGMA synchronous = NORMAL; PRAGMA cache_size = 64");
  return true;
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
  isRecovered = true;
  if (!fs::exists(file)) return;
  fs::rename(file, aside(number));
  Log::Warning("the save file is damaged; it is kept as {}", aside(number).string());
}

}  // namespace pelmora
