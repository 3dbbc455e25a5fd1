#include "engine/storage/save_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/pending_file.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kJournalSuffix = "-wal";
constexpr const char* kIndexSuffix = "-shm";
// SQLite's journal while a file is not in WAL mode, as one is while it is made.
constexpr const char* kRollbackSuffix = "-journal";
constexpr const char* kFreshSuffix = ".new";

fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

// The game's own shape, as it has always made it.
constexpr std::string_view kShape = "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

SaveTrouble TroubleOf(int systemError) {
  switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return SaveTrouble::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return SaveTrouble::Unwritable;
    default: return SaveTrouble::Failing;
  }
}

SaveFile::Failure Unwritable(const fs::path& folder, int systemError) {
  return {TroubleOf(systemError), fmt::format("cannot save in the data folder {}: {}", folder.string(),
                                              std::generic_category().message(systemError))};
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

// None for what the game never stores: no value, bytes, a whole number past an int, or a fraction past a float.
std::optional<SaveFile::Value> ValueOf(const SQLite::Column& column) {
  if (column.isInteger() && std::in_range<int>(column.getInt64())) return column.getInt();
  if (column.isText()) return column.getString();
  const double fraction = column.isFloat() ? column.getDouble() : 0;
  if (column.isFloat() && std::abs(fraction) <= std::numeric_limits<float>::max()) return static_cast<float>(fraction);
  return std::nullopt;
}

// Reads every key with a value of a kind that the game stores; each other is logged and named in `damaged`.
void ReadRows(SQLite::Database& database, SaveFile::Values& values, std::vector<std::string>& damaged) {
  for (SQLite::Statement rows(database, "SELECT key, value FROM prefs"); rows.executeStep();) {
    std::string key = rows.getColumn(0).getString();
    if (std::optional<SaveFile::Value> value = ValueOf(rows.getColumn(1))) {
      values.emplace(std::move(key), std::move(*value));
    } else {
      Log::Error("The preference {} is damaged and reads as absent", key);
      damaged.push_back(std::move(key));
    }
  }
}

bool HasOwnShape(SQLite::Database& database) {
  SQLite::Statement schema(database, "SELECT sql FROM sqlite_schema");
  return schema.executeStep() && schema.getColumn(0).getString() == kShape && !schema.executeStep();
}

}  // namespace

SaveFile::FolderLock::FolderLock(const fs::path& folder, bool isRefused) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw Unwritable(folder, error.value());
  if (isRefused) throw Unwritable(folder, EACCES);
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0) throw Unwritable(folder, errno);
  descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throw Unwritable(folder, errno);
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw std::runtime_error(fmt::format("the game is already running on the data folder {}", folder.string()));
  }
}

SaveFile::FolderLock::~FolderLock() { close(descriptor); }

SaveFile::SaveFile(const fs::path& folder, Values& values, bool isRefused)
    : lock(folder, isRefused), file(folder / "saves.db"), goodCopy(folder / "saves.good.db") {
  try {
    // Only now that the folder is ours can no other game be writing them.
    PendingFile::RemoveLeftovers(folder);
    ClearWayForCompanions();
    // A journal left behind means that the last run was killed, and so never renewed the copy.
    const std::optional<std::string> journal = Files::Read(WithSuffix(file, kJournalSuffix));
    values = LoadOrRecover();
    if (journal) CheckJournal(*journal);
    if (journal) Secure();
  } catch (const std::exception& failure) {
    const Failure cause = FailureOf(failure, errno);
    throw Failure(cause.trouble, fmt::format("cannot save in the data folder {}: {}", folder.string(), cause.what()));
  }
}

SaveFile::~SaveFile() = default;

SaveFile::Values SaveFile::ReadWithoutWriting(const fs::path& folder) {
  for (const char* name : {"saves.db", "saves.good.db"}) {
    std::optional<std::string> bytes = Files::Read(folder / name);
    constexpr size_t kHeaderSize = 100;
    if (!bytes || bytes->size() < kHeaderSize) continue;
    // Read as a file without a journal, since the journal beside it cannot be opened where nothing may be written.
    constexpr size_t kWriteVersionAt = 18;
    (*bytes)[kWriteVersionAt] = (*bytes)[kWriteVersionAt + 1] = 1;
    try {
      SQLite::Database memory(":memory:", SQLite::OPEN_READWRITE);
      auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes->size()));
      if (!copy) continue;
      std::ranges::copy(*bytes, copy);
      const auto size = static_cast<sqlite3_int64>(bytes->size());
      constexpr unsigned kFlags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY;
      if (sqlite3_deserialize(memory.getHandle(), "main", copy, size, size, kFlags) != SQLITE_OK) continue;
      if (memory.execAndGet("PRAGMA integrity_check").getString() != "ok") continue;
      Values values;
      std::vector<std::string> damaged;
      ReadRows(memory, values, damaged);
      return values;
    } catch (const SQLite::Exception& failure) {
      Log::Warning("{} cannot be read: {}", (folder / name).string(), failure.what());
    }
  }
  return {};
}

void SaveFile::Store(const Values& values, const std::set<std::string>& changed) {
  errno = 0;
  try {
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
  } catch (const std::exception& failure) {
    throw FailureOf(failure, errno);
  }
  isSecured = false;
}

void SaveFile::Secure() {
  if (isSecured) return;
  errno = 0;
  try {
    database->exec("PRAGMA wal_checkpoint(PASSIVE)");
    // A file that has gone bad during the run must not replace the good copy.
    if (database->execAndGet("PRAGMA quick_check").getString() != "ok") throw std::runtime_error("the file is damaged");
  } catch (const std::exception& failure) {
    throw FailureOf(failure, errno);
  }
  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
      sqlite3_serialize(database->getHandle(), "main", &size, 0), &sqlite3_free);
  isSecured = bytes && Files::Write(goodCopy, {reinterpret_cast<const char*>(bytes.get()), static_cast<size_t>(size)});
}

// `systemError` is the system's own word for the failure, which says more than SQLite's code: a write that a limit on
// the file's size refuses is only an input and output error to SQLite.
SaveFile::Failure SaveFile::FailureOf(const std::exception& failure, int systemError) {
  if (const auto* known = dynamic_cast<const Failure*>(&failure)) return *known;
  const auto* refused = dynamic_cast<const SQLite::Exception*>(&failure);
  if (refused && refused->getErrorCode() == SQLITE_FULL) return {SaveTrouble::DiskFull, failure.what()};
  if (refused && refused->getErrorCode() == SQLITE_READONLY) return {SaveTrouble::Unwritable, failure.what()};
  if (systemError == 0) return {SaveTrouble::Failing, failure.what()};
  return {TroubleOf(systemError), fmt::format("{}: {}", failure.what(), std::generic_category().message(systemError))};
}

void SaveFile::ClearWayForCompanions() const {
  // The file made anew, and the last good copy, are replaced by a rename, which a folder refuses.
  std::vector<fs::path> companions{goodCopy, WithSuffix(file, kFreshSuffix)};
  for (const fs::path& owner : {file, WithSuffix(file, kFreshSuffix)}) {
    for (const char* suffix : {kJournalSuffix, kIndexSuffix, kRollbackSuffix}) {
      companions.push_back(WithSuffix(owner, suffix));
    }
  }
  for (const fs::path& companion : companions) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(companion, error);
    if (!fs::exists(status) || fs::is_regular_file(status)) continue;
    int number = 1;
    while (fs::exists(fs::symlink_status(WithSuffix(companion, fmt::format(".damaged-{}", number))))) ++number;
    const fs::path aside = WithSuffix(companion, fmt::format(".damaged-{}", number));
    fs::rename(companion, aside);
    Log::Warning("something that is no file stood where the saves keep {}; it is moved aside as {}",
                 companion.filename().string(), aside.string());
  }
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
  if (TryLoad(values)) {
    if (!isOwnShape) Reshape(values);
    return values;
  }
  SetAside();
  if (const std::optional<std::string> copy = Files::Read(goodCopy)) {
    if (!Files::Write(file, *copy)) throw std::runtime_error("the last good copy could not be put back");
    if (TryLoad(values)) {
      Log::Warning("going on from the last good copy of the saves");
      if (!isOwnShape) Reshape(values);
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
  std::vector<std::string> damaged;
  ReadRows(*database, values, damaged);
  isOwnShape = HasOwnShape(*database);
  if (!isAlone) database->exec("PRAGMA journal_mode = WAL");
  database->exec("PRAGMA synchronous = NORMAL; PRAGMA cache_size = 64");
  // Like any damaged value, these are forgotten, so that they are reported once; a full disk leaves them for later.
  try {
    if (isOwnShape && !damaged.empty() && !isAlone) Store(values, {damaged.begin(), damaged.end()});
  } catch (const Failure& failure) {
    Log::Warning("the damaged preferences stay in the file for now: {}", failure.what());
  }
  return true;
}

// Every later save would fail against another shape, or do what its triggers say, so the file is made anew, and only
// then is the old one set aside.
void SaveFile::Reshape(const Values& values) {
  const fs::path fresh = MakeFresh(values);
  SetAside("is not of the game's own shape");
  fs::rename(fresh, file);
  Values read;
  if (!TryLoad(read)) throw std::runtime_error("a new save file could not be read back");
}

void SaveFile::Create() { fs::rename(MakeFresh({}), file); }

// Under another name, so that a kill cannot leave a half-made file that looks damaged.
fs::path SaveFile::MakeFresh(const Values& values) const {
  const fs::path fresh = WithSuffix(file, kFreshSuffix);
  fs::remove(fresh);
  SQLite::Database made(fresh.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  made.exec(fmt::format("PRAGMA synchronous = OFF; PRAGMA journal_mode = OFF; {}", kShape));
  {
    SQLite::Transaction transaction(made);
    SQLite::Statement write(made, "INSERT INTO prefs VALUES (?, ?)");
    for (const auto& [key, value] : values) {
      write.bind(1, key);
      std::visit([&](const auto& each) { write.bind(2, each); }, value);
      write.exec();
      write.reset();
    }
    transaction.commit();
  }
  made.exec("PRAGMA journal_mode = WAL");
  return fresh;
}

void SaveFile::SetAside(std::string_view why) {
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
  Log::Warning("the save file {}; it is kept as {}", why, aside(number).string());
}

}  // namespace pelmora
