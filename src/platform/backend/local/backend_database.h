#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/backend/backend.h"

namespace SQLite {
class Database;
}

namespace pelmora {

// The server's side of the local backend: one SQLite file, which several installs may use at once. A new file starts
// with the sample players. A request that the server turns down throws `Refusal`.
class BackendDatabase {
 public:
  struct Refusal : std::runtime_error {
    Refusal(BackendCode code, const char* message) : std::runtime_error(message), code(code) {}
    BackendCode code;
  };

  explicit BackendDatabase(const std::filesystem::path& file);
  ~BackendDatabase();

  BackendLogin LogIn(const std::string& customId);
  BackendLogin LogInBySocial(const std::string& socialId);
  void Link(const std::string& playerId, const std::string& socialId);
  void SetName(const std::string& playerId, const std::string& name);
  void SetAvatar(const std::string& playerId, const std::string& url);

  void SetData(const std::string& playerId, const std::string& key, const std::string& text, bool isPublic);
  Backend::UserData GetData(const std::string& playerId, bool isOwner);

  void SetStatistic(const std::string& playerId, const std::string& name, int value);
  // Highest first; of equals, whoever came first.
  std::vector<LeaderboardEntry> Ranking(const std::string& name);

 private:
  void AddSamplePlayers();

  std::unique_ptr<SQLite::Database> db;
};

}  // namespace pelmora
