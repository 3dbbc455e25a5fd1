/*
 * Turns each backend request into a scripted answer followed by work on the database. Public
 * methods pass a lambda to ServePlayer or ServeLogin, and both go through Serve, which maps
 * exceptions to the failed callback. ServePlayer fixes the sender when the request is sent,
 * whereas ServeLogin sets the current player only when the answer arrives. LogOut clears that
 * player and raises a counter, by which a login still under way learns that it is out of date.
 */
#include "platform/backend/local/local_backend.h"

#include "engine/system/settings.h"
#include "platform/social/local/test_token.h"

namespace pelmora {
namespace {

using Entries = std::vector<LeaderboardEntry>;
using Refusal = BackendDatabase::Refusal;

// Call this only inside work run by Serve, which catches the refusal and hands it to the failed
// callback.
std::string SocialIdOf(const std::string& token) {
  if (!token.starts_with(kTestTokenPrefix)) throw Refusal(BackendCode::InvalidToken, "The token is not valid");
  return token.substr(kTestTokenPrefix.size());
}

Entries Page(const Entries& ranking, int start, int count) {
  const int size = static_cast<int>(ranking.size());
  // The start is clamped first so that size - start cannot be negative, as the second clamp needs.
  // Of 10 entries, start 8 and count 5 give the last two; a negative count gives none.
  start = std::clamp(start, 0, size);
  return {ranking.begin() + start, ranking.begin() + start + std::clamp(count, 0, size - start)};
}

}  // namespace

BackendDatabase& LocalBackend::Database() {
  // If opening throws, the pointer stays empty and the next request tries again. Calls belong
  // inside served work, where the exception becomes Unavailable.
  if (!database) database = std::make_unique<BackendDatabase>(Settings::Text("backend.file"));
  return *database;
}

void LocalBackend::Serve(std::string_view request, OnError failed, std::function<void()> work) {
  Answer(request, {this, [failed = std::move(failed), work = std::move(work)](Outcome outcome) {
                     if (outcome != Outcome::Ok)
                       return failed({BackendCode::Unavailable, "The service is unavailable"});
                     try {
                       work();
                     } catch (const Refusal& refusal) {
                       // Refusal derives from runtime_error, so it must be caught first or its own
                       // code would be lost. SQLite's exceptions land in the second handler.
                       failed({refusal.code, refusal.what()});
                     } catch (const std::runtime_error& trouble) {
                       failed({BackendCode::Unavailable, trouble.what()});
                     }
                   }});
}

void LocalBackend::ServePlayer(std::string_view request, OnError failed, std::function<void(const std::string&)> work) {
  // The player is copied now, not when the answer comes, so a logout or a new login in between
  // does not change whose data is touched. The check for a login waits until the work runs, so its
  // refusal also reaches the failed callback.
  Serve(request, std::move(failed), [sender = player, work = std::move(work)] {
    if (sender.empty()) throw Refusal(BackendCode::NotLoggedIn, "The client is not logged in");
    work(sender);
  });
}

void LocalBackend::ServeLogin(std::string_view request, OnLogin done, OnError failed,
                              std::function<BackendLogin()> find) {
  Serve(request, std::move(failed), [this, sentAt = logOuts, done = std::move(done), find = std::move(find)] {
    // A login sent when the count was 0 is refused once a logout has made it 1, even if another
    // login has succeeded since. Testing before find also means that no account is created for it.
    if (sentAt != logOuts) throw Refusal(BackendCode::NotLoggedIn, "The client has logged out");
    const BackendLogin login = find();
    // The player is set before done runs, so done can already send requests as that player.
    player = login.playerId;
    done(login);
  });
}

void LocalBackend::LoginWithCustomId(const std::string& customId, OnLogin done, OnError failed) {
  // The captures are copies, because the caller's strings may be gone when the answer arrives.
  ServeLogin("login", done, failed, [=, this] { return Database().LogIn(customId); });
}

void LocalBackend::LoginWithSocial(const std::string& /*titleId*/, const std::string& token, OnLogin done,
                                   OnError failed) {
  ServeLogin("social", done, failed, [=, this] { return Database().LogInBySocial(SocialIdOf(token)); });
}

void LocalBackend::LinkSocial(const std::string& token, Action done, OnError failed) {
  ServePlayer("link", failed, [=, this](const std::string& sender) {
    Database().Link(sender, SocialIdOf(token));
    done();
  });
}

void LocalBackend::LogOut() {
  player.clear();
  ++logOuts;
}

void LocalBackend::UpdateDisplayName(const std::string& name, Action done, OnError failed) {
  ServePlayer("name", failed, [=, this](const std::string& sender) {
    Database().SetName(sender, name);
    done();
  });
}

void LocalBackend::UpdateAvatarUrl(const std::string& url) {
  ServePlayer("avatar", {}, [=, this](const std::string& sender) { Database().SetAvatar(sender, url); });
}

void LocalBackend::UpdateUserData(const std::string& key, const std::string& text, Permission permission, Action done,
                                  OnError failed) {
  ServePlayer("write", failed, [=, this](const std::string& sender) {
    Database().SetData(sender, key, text, permission == Permission::Public);
    done();
  });
}

void LocalBackend::GetUserData(const std::string& playerId, Callback<const UserData&> done, OnError failed) {
  // Asking for one's own id makes the sender the owner and returns private entries too. Reading
  // another player still needs a login.
  ServePlayer("read", failed,
              [=, this](const std::string& sender) { done(Database().GetData(playerId, playerId == sender)); });
}

void LocalBackend::UpdateStatistic(const std::string& name, int value, Action done, OnError failed) {
  ServePlayer("score", failed, [=, this](const std::string& sender) {
    Database().SetStatistic(sender, name, value);
    done();
  });
}

void LocalBackend::GetLeaderboard(const std::string& name, int start, int count, OnEntries done, OnError failed) {
  ServePlayer("ranking", failed, [=, this](const std::string&) { done(Page(Database().Ranking(name), start, count)); });
}

// A player with no score yet gets the foot of the board.
void LocalBackend::GetLeaderboardAround(const std::string& name, const std::string& playerId, int count,
                                        Profile profile, OnEntries done, OnError failed) {
  ServePlayer("ranking", failed, [=, this](const std::string&) {
    const Entries ranking = Database().Ranking(name);
    // If the player is not found, the search ends at end(), so own equals the size of the ranking.
    const auto own =
        static_cast<int>(std::ranges::find(ranking, playerId, &LeaderboardEntry::playerId) - ranking.begin());
    // The player is centred unless the foot of the board is near. With 100 entries and a count of
    // 10, own 50 starts at 45, while own 98, or an absent player's 100, starts at 90. Near the
    // top, or on a board shorter than the count, the start falls below zero and Page raises it to
    // 0.
    Entries page = Page(ranking, std::min(own - count / 2, static_cast<int>(ranking.size()) - count), count);
    if (profile == Profile::Without) {
      for (LeaderboardEntry& entry : page) entry.avatarUrl = entry.countryCode = "";
    }
    done(page);
  });
}

// The test network has no friendships, so the player stands alone.
void LocalBackend::GetFriendLeaderboard(const std::string& name, int start, int count, OnEntries done, OnError failed) {
  ServePlayer("ranking", failed, [=, this](const std::string& sender) {
    Entries friends = Database().Ranking(name);
    std::erase_if(friends, [&](const LeaderboardEntry& entry) { return entry.playerId != sender; });
    // Ranking gave the place among all players; alone on the friends' board, the player leads it.
    for (LeaderboardEntry& entry : friends) entry.position = 0;
    done(Page(friends, start, count));
  });
}

}  // namespace pelmora
