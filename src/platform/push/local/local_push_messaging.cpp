/*
 * Answers a token request with a fixed text, and passes a scripted message on to those who listen.
 */
#include "platform/push/local/local_push_messaging.h"

#include "engine/core/text.h"

namespace pelmora {

void LocalPushMessaging::ListenForToken(Callback<const std::string&> listener) {
  Answer("token", {this, [listener](Outcome outcome) {
                     // On any other outcome the listener is not called.
                     if (outcome == Outcome::Ok) listener("local-device");
                   }});
}

bool LocalPushMessaging::Obey(const Words& words) {
  if (words.front() != "message") return false;
  Later({this, [this, text = Join({words.begin() + 1, words.end()}, " ")] { received.Post(text); }});
  return true;
}

}  // namespace pelmora
