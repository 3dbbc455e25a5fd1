/*
 * Plays the server over one SQLite file, holding accounts, each player's data and statistics. The
 * constructor prepares the file and fills a new one; after that each method runs its statements
 * directly and keeps no state besides the connection. Steps that read and then write run inside
 * Exclusively, while single statements rely on SQLite's own atomicity and on the UNIQUE columns.
 * What the rules forbid leaves as a Refusal, and trouble in SQLite as the library's own exception.
 */
#include "platform/backend/local/backend_database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

#include "engine/core/text.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"

namespace pelmora {
namespace {

// How long a statement waits for another install's lock before SQLite gives up and the call
// throws.
constexpr int kBusyTimeoutMs = 2000;
constexpr size_t kShortestName = 3;
constexpr size_t kLongestName = 25;

// SQLite lets a UNIQUE column hold many nulls, so accounts without a custom id, social login or
// name can coexist. NOCASE makes "Ann" and "ANN" the same name, for ASCII letters only. The number
// grows with each insert and later settles ties in Ranking.
constexpr const char* kSchema = R"(
  CREATE TABLE accounts (number INTEGER PRIMARY KEY, id TEXT UNIQUE NOT NULL, custom_id TEXT UNIQUE,
                         social_id TEXT UNIQUE, name TEXT UNIQUE COLLATE NOCASE, avatar TEXT, country TEXT);
  CREATE TABLE user_data (account TEXT, key TEXT, value TEXT, is_public INTEGER, PRIMARY KEY (account, key));
  CREATE TABLE statistics (account TEXT, name TEXT, value INTEGER, PRIMARY KEY (account, name));
)";

template <class... Values>
SQLite::Statement Query(SQLite::Database& db, const char* sql, const Values&... values) {
  // Values are bound to the question marks in order and never pasted into the SQL. Nothing has run
  // yet: the caller must call exec or step through the rows.
  SQLite::Statement statement(db, sql);
  SQLite::bind(statement, values...);
  return statement;
}

// The first column of the first row; empty when there is no row.
template <class... Values>
std::string First(SQLite::Database& db, const char* sql, const Values&... values) {
  SQLite::Statement query = Query(db, sql, values...);
  return query.executeStep() ? query.getColumn(0).getString() : "";
}

// An odd factor gives every number an id of its own, which looks nothing like its neighbours'.
std::string NextPlayerId(SQLite::Database& db) {
  // The product wraps at 64 bits, and an odd factor maps no two numbers to the same result: 1
  // gives 9E3779B97F4A7C15 and 2 gives 3C6EF372FE94F82A. The number is the count of accounts plus
  // one, so call this inside Exclusively together with the insert; otherwise two installs could
  // draw the same id.
  constexpr uint64_t kScramble = 0x9E3779B97F4A7C15;
  const auto number = static_cast<uint64_t>(db.execAndGet("SELECT COUNT(*) + 1 FROM accounts").getInt64());
  return fmt::format("{:016X}", number * kScramble);
}

// Takes the write lock from the start, so that another install cannot come between a read and a write.
template <class Work>
void Exclusively(SQLite::Database& db, Work work) {
  db.exec("BEGIN IMMEDIATE");
  try {
    work();
    db.exec("COMMIT");
  } catch (...) {
    // tryExec reports failure by its result instead of throwing, so the exception that began the
    // rollback is the one the caller sees.
    db.tryExec("ROLLBACK");
    throw;
  }
}

}  // namespace

BackendDatabase::BackendDatabase(const std::filesystem::path& file) {
  // A bare file name has no parent path, so it is made absolute before the folder is taken from
  // it.
  Files::MakeFolder(std::filesystem::absolute(file).parent_path());
  db = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
  // WAL lets others read while one install writes. The journal mode cannot be switched inside a
  // transaction, so this comes before Exclusively.
  db->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  // The check, the tables and the samples share one transaction. Two installs opening a new file
  // cannot both fill it, and if the accounts table exists, the samples were completed too.
  Exclusively(*db, [this] {
    if (db->tableExists("accounts")) return;
    db->exec(kSchema);
    AddSamplePlayers();
  });
}

// Defined here because the header only forward-declares SQLite::Database, and unique_ptr needs the
// whole type to delete it.
BackendDatabase::~BackendDatabase() = default;

void BackendDatabase::AddSamplePlayers() {
  const Json samples = Assets::ReadJson("data/sample_players.json");
  for (const Json& player : samples.Items()) {
    const std::string id = NextPlayerId(*db);
    // Sample players get no custom id and no social id, so neither login finds them.
    Query(*db, "INSERT INTO accounts (id, name, avatar, country) VALUES (?, ?, ?, ?)", id, player["name"].AsString(),
          player["avatar"].AsString(), player["country"].AsString())
        .exec();
    for (const Json::Member& statistic : player["statistics"].Members()) {
      SetStatistic(id, statistic.name, statistic.value.AsInt());
    }
  }
}

BackendLogin BackendDatabase::LogIn(const std::string& customId) {
  if (customId.empty()) throw Refusal(BackendCode::AccountNotFound, "The custom id is empty");
  BackendLogin login;
  // Looking up and inserting under one lock means that two installs using the same new custom id
  // end up with one account. The early return leaves only the lambda, and the transaction still
  // commits.
  Exclusively(*db, [&] {
    login.playerId = First(*db, "SELECT id FROM accounts WHERE custom_id = ?", customId);
    if (!login.playerId.empty()) return;
    login = {.playerId = NextPlayerId(*db), .isNewlyCreated = true};
    // A real backend tells the country from the caller's address.
    const std::string country = Assets::ReadJson("data/country_lookup.json")["country"].AsString();
    Query(*db, "INSERT INTO accounts (id, custom_id, country) VALUES (?, ?, ?)", login.playerId, customId, country)
        .exec();
  });
  return login;
}

// Unlike LogIn, this never makes an account; the social id must have been linked before.
BackendLogin BackendDatabase::LogInBySocial(const std::string& socialId) {
  const std::string playerId = First(*db, "SELECT id FROM accounts WHERE social_id = ?", socialId);
  if (playerId.empty()) throw Refusal(BackendCode::AccountNotFound, "No account is linked to that login");
  return {.playerId = playerId};
}

void BackendDatabase::Link(const std::string& playerId, const std::string& socialId) {
  // OR IGNORE turns a clash with another account's social id into zero changed rows. Linking the
  // same id to its own account again still counts as one row, so it succeeds.
  if (Query(*db, "UPDATE OR IGNORE accounts SET social_id = ? WHERE id = ?", socialId, playerId).exec() == 0) {
    throw Refusal(BackendCode::LinkedToAnotherAccount, "That login is linked to another account");
  }
}

void BackendDatabase::SetName(const std::string& playerId, const std::string& name) {
  // The minimum is counted without outer spaces and the maximum with them: two letters amid spaces
  // are refused, however long the whole. The name is stored untrimmed.
  if (Utf8Length(Trim(name)) < kShortestName || Utf8Length(name) > kLongestName) {
    throw Refusal(BackendCode::InvalidName, "A name has 3 to 25 characters");
  }
  // A row does not clash with itself, so a player may change "Ann" to "ANN".
  if (Query(*db, "UPDATE OR IGNORE accounts SET name = ? WHERE id = ?", name, playerId).exec() == 0) {
    throw Refusal(BackendCode::NameTaken, "That name is taken");
  }
}

void BackendDatabase::SetAvatar(const std::string& playerId, const std::string& url) {
  Query(*db, "UPDATE accounts SET avatar = ? WHERE id = ?", url, playerId).exec();
}

void BackendDatabase::SetData(const std::string& playerId, const std::string& key, const std::string& text,
                              bool isPublic) {
  // The row for this account and key is replaced whole, so each write also sets anew whether it is
  // public.
  Query(*db, "REPLACE INTO user_data VALUES (?, ?, ?, ?)", playerId, key, text, isPublic ? 1 : 0).exec();
}

Backend::UserData BackendDatabase::GetData(const std::string& playerId, bool isOwner) {
  SQLite::Statement rows =
      Query(*db, "SELECT key, value FROM user_data WHERE account = ? AND (is_public OR ?)", playerId, isOwner ? 1 : 0);
  Backend::UserData data;
  while (rows.executeStep()) data[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
  return data;
}

// The new value replaces the old one even when it is lower.
void BackendDatabase::SetStatistic(const std::string& playerId, const std::string& name, int value) {
  Query(*db, "REPLACE INTO statistics VALUES (?, ?, ?)", playerId, name, value).exec();
}

std::vector<LeaderboardEntry> BackendDatabase::Ranking(const std::string& name) {
  SQLite::Statement rows = Query(*db,
                                 "SELECT accounts.name, value, id, avatar, country FROM statistics JOIN accounts"
                                 " ON id = account WHERE statistics.name = ? ORDER BY value DESC, number",
                                 name);
  std::vector<LeaderboardEntry> ranking;
  while (rows.executeStep()) {
    // The size before the entry is added is its position, so the leader has 0. Equal values still
    // get different positions.
    ranking.push_back({.position = static_cast<int>(ranking.size()),
                       .displayName = rows.getColumn(0).getString(),
                       .value = rows.getColumn(1).getInt(),
                       .playerId = rows.getColumn(2).getString(),
                       .avatarUrl = rows.getColumn(3).getString(),
                       .countryCode = rows.getColumn(4).getString()});
  }
  return ranking;
}

}  // namespace pelmora
