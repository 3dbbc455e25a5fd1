/*
 * Answers the social calls from the settings and one saved user id. LogIn puts up a test sheet
 * first, and its continue button leads to Request; Query and Share go there directly. Request
 * turns the scripted outcome into the caller's success step, or into a result with an error or the
 * cancel flag. The user id is the whole login state: SetUser writes it to memory and to file, and
 * Initialize reads it back.
 */
#include "platform/social/local/local_social_login.h"

#include "engine/core/log.h"
#include "engine/system/settings.h"
#include "platform/social/local/test_token.h"
#include "platform/test_sheet.h"

namespace pelmora {

void LocalSocialLogin::Initialize(Action done) {
  // Later, unlike Answer, takes no plan and asks for no network, so neither can make this fail.
  // Until it runs, a login saved by an earlier run does not show in IsLoggedIn.
  Later({this, [this, done = std::move(done)] {
           isInitialized = true;
           userId = LoadState()["userId"].AsString();
           done();
         }});
}

void LocalSocialLogin::LogAppEvent(std::string_view name, const Json& parameters) {
  Log::Debug("Social app event {}: {}", name, parameters.Dump());
}

std::string LocalSocialLogin::AccessToken() const {
  return IsLoggedIn() ? std::string(kTestTokenPrefix) + userId : std::string();
}

void LocalSocialLogin::SetUser(const std::string& id) {
  userId = id;
  // LogOut comes here too, with an empty id, so a logout also survives a restart.
  SaveState(Json::Object({{"userId", id}}));
}

void LocalSocialLogin::Request(std::string_view request, const OnResult& done, Action succeed) {
  Answer(request, {this, [done, succeed = std::move(succeed)](Outcome outcome) {
                     if (outcome == Outcome::Ok) return succeed();
                     if (outcome == Outcome::Cancel) return done({.isCancelled = true});
                     done({.error = "The service is unavailable"});
                   }});
}

void LocalSocialLogin::LogIn(const std::vector<std::string>& /*readPermissions*/, OnResult done) {
  // Built before the sheet is shown but run only after the tap and an Ok answer, so a cancel or an
  // error leaves the former user in place.
  const Action accept{this, [this, done] {
                        SetUser(Settings::Text("social.user.id"));
                        done({.values = Json::Object({{"user_id", userId}})});
                      }};
  TestSheet::Show({
      .name = "SocialSheet",
      .title = "Test login",
      .text = "This is a test. No real account is used and no money moves.",
      .sprite = "online/cloud",
      .choices = {{"continueBtn", "Continue as " + Settings::Text("social.user.name"),
                   Action(this, [this, done, accept] { Request("login", done, accept); })},
                  {"cancelBtn", "Cancel", Action(this, [done] { done({.isCancelled = true}); })}},
  });
}

// Every query is about the one user, and gets all there is to know.
void LocalSocialLogin::Query(const std::string& /*path*/, OnResult done) {
  Request("query", done, {this, [this, done] {
                            // Checked when the answer comes, not when the query is made, so a
                            // logout in between ends in this error.
                            if (!IsLoggedIn()) return done({.error = "Nobody is logged in"});
                            const Json picture = Json::Object({{"url", Settings::Text("social.user.picture")}});
                            done({.values = Json::Object({{"id", userId},
                                                          {"name", Settings::Text("social.user.name")},
                                                          {"picture", Json::Object({{"data", picture}})}})});
                          }});
}

void LocalSocialLogin::Share(const SharedLink& /*link*/, OnResult done) {
  Request("share", done, {this, [done] { done({}); }});
}

}  // namespace pelmora
