/*
 * Tells the receiver how the scripted conversion request went, and logs calls only while debugging
 * is on.
 */
#include "platform/attribution/local/local_attribution.h"

#include "engine/core/log.h"

namespace pelmora {

void LocalAttribution::WriteLog(std::string_view source, std::string_view text) {
  if (isDebug) Log::Debug("{} called with {}", source, text);
}

void LocalAttribution::TellConversion(Outcome outcome) const {
  // Initialize accepts an empty receiver, in which case the answer goes to nobody.
  if (!receiver) return;
  if (outcome != Outcome::Ok) return receiver->onConversionDataFail("the request failed");
  receiver->onConversionDataSuccess(R"({"status": "Organic"})");
}

}  // namespace pelmora
