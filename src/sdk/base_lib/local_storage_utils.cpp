/*
 * Typed reads and writes over `Prefs`, joined by a table of change handlers that belongs to the
 * current run. Integers, floats and strings are stored as they are, a truth value as an integer
 * and a date as text. Each public setter runs the key's handlers and then writes, so a handler
 * that reads the key back still gets the old value.
 */
#include "sdk/base_lib/local_storage_utils.h"

#include "engine/core/text.h"
#include "engine/storage/prefs.h"
#include "sdk/base_lib/log_utils.h"

namespace pelmora::sdk {

void LocalStorageUtils::Save() { OnSaveDatabase().Post(); }
bool LocalStorageUtils::HasKey(std::string_view key) { return Prefs::Has(key); }

void LocalStorageUtils::DeleteKey(std::string_view key) {
  OnValueChanged(key, std::any());
  Prefs::Delete(key);
}

void LocalStorageUtils::OnValueChanged(std::string_view key, const std::any& value) {
  const auto& handlers = ThisRun().handlers;
  const auto found = handlers.find(key);
  if (found == handlers.end()) return;
  // Walks a copy of the list: a handler may register another for the same key, which could move
  // the vector's elements during the loop. The newcomer hears the next change, not this one.
  for (const ChangeHandler& handler : std::vector(found->second)) handler(value);
}

void LocalStorageUtils::AddHandler(std::string_view key, ChangeHandler handler) {
  ThisRun().handlers[std::string(key)].push_back(std::move(handler));
}

// Writes without telling the handlers. `SetEnum` needs this: it has already passed them the
// enumeration value, and `SetInt` would call them again with an `int`.
void LocalStorageUtils::StoreInt(std::string_view key, int value) { Prefs::SetInt(key, value); }

void LocalStorageUtils::SetInt(std::string_view key, int value) {
  OnValueChanged(key, value);
  Prefs::SetInt(key, value);
}
void LocalStorageUtils::SetFloat(std::string_view key, float value) {
  OnValueChanged(key, value);
  Prefs::SetFloat(key, value);
}
void LocalStorageUtils::SetString(std::string_view key, const std::string& value) {
  OnValueChanged(key, value);
  Prefs::SetString(key, value);
}
void LocalStorageUtils::SetBool(std::string_view key, bool value) {
  OnValueChanged(key, value);
  Prefs::SetInt(key, value ? 1 : 0);
}
void LocalStorageUtils::SetDateTime(std::string_view key, DateTime value) {
  OnValueChanged(key, value);
  Prefs::SetString(key, std::to_string(value.Ticks()));
}

int LocalStorageUtils::GetInt(std::string_view key, int defaultValue) { return Prefs::GetInt(key, defaultValue); }
float LocalStorageUtils::GetFloat(std::string_view key, float defaultValue) {
  return Prefs::GetFloat(key, defaultValue);
}
std::string LocalStorageUtils::GetString(std::string_view key, std::string_view defaultValue) {
  return Prefs::GetString(key, defaultValue);
}
bool LocalStorageUtils::GetBool(std::string_view key, bool defaultValue) {
  return Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

DateTime LocalStorageUtils::GetDateTime(std::string_view key, DateTime defaultValue) {
  // The fallback is no number, so a missing key takes the same path as malformed text: an error
  // line, then the default.
  const std::string text = Prefs::GetString(key, "Get Failed");
  if (const std::optional<int64_t> ticks = ParseInt64(text)) return DateTime::FromTicks(*ticks);
  LogUtils::LogError(fmt::format("GetDateTime failed\nIs has key: {}\nKey Value: {}", HasKey(key), text));
  return defaultValue;
}

}  // namespace pelmora::sdk
