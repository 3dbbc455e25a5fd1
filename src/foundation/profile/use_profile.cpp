/*
 * Reads and writes the player's settings, the sign-in code and two dates of the cloud record. Each
 * setter of a setting stores the value first, then passes it on to haptics or to the music
 * manager, so the stored and the live state change in one call. The two dates share one reader
 * that gives the earliest date for an absent or unreadable value. The sign-in code goes through
 * the keyring and not the preferences.
 */
#include "foundation/profile/use_profile.h"

#include "engine/core/log.h"
#include "engine/storage/keyring.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/v_prefs.h"
#include "platform/haptics/haptics.h"

namespace pelmora {
namespace {

// A switch that was never stored reads as on.
Stored<bool> Setting(std::string_view key) { return Stored<bool>(key, true); }

// Unlike a `Stored<DateTime>` without a fallback, this writes nothing when the key is absent.
DateTime ReadIsoDate(std::string_view key) {
  if (!VPrefs::HasKey(key)) return DateTime::Min();
  const std::optional<DateTime> date = DateTime::ParseIso(VPrefs::GetString(key));
  if (!date) Log::ErrorOnce(fmt::format("The preference {} is not a date and reads as absent", key));
  return date.value_or(DateTime::Min());
}

}  // namespace

bool UseProfile::OnVibration() { return Setting(StringHelper::ONOFF_VIBRATION).Get(); }

void UseProfile::SetOnVibration(bool isOn) {
  Setting(StringHelper::ONOFF_VIBRATION).Set(isOn);
  Haptics::Get().SetEnabled(isOn);
}

bool UseProfile::OnSound() { return Setting(StringHelper::ONOFF_SOUND).Get(); }

void UseProfile::SetOnSound(bool isOn) {
  Setting(StringHelper::ONOFF_SOUND).Set(isOn);
  // With no music manager alive the choice is still stored.
  if (const Ref<MusicManager> audio = MusicManager::Instance()) audio->SetSoundVolume(isOn ? 1 : 0);
}

bool UseProfile::OnMusic() { return Setting(StringHelper::ONOFF_MUSIC).Get(); }

void UseProfile::SetOnMusic(bool isOn) {
  Setting(StringHelper::ONOFF_MUSIC).Set(isOn);
  if (const Ref<MusicManager> audio = MusicManager::Instance()) {
    audio->SetMusicVolume(isOn ? MusicManager::kMusicOnVolume : 0);
  }
}

std::string UseProfile::AuthCodeGG() { return Keyring::Get(std::string(StringHelper::AUTH_CODE_GG)); }

void UseProfile::SetAuthCodeGG(const std::string& code) { Keyring::Set(std::string(StringHelper::AUTH_CODE_GG), code); }

DateTime UseProfile::LastTimeSyncName() {
  const DateTime time = ReadIsoDate(StringHelper::LastTimeSyncName);
  // The earliest date stays the earliest in every time zone.
  return time == DateTime::Min() ? time : time.ToUtc();
}

void UseProfile::SetLastTimeSyncName(DateTime time) { VPrefs::SetString(StringHelper::LastTimeSyncName, time.ToIso()); }

// Gives the date as parsed, without the change to UTC that `LastTimeSyncName` makes.
DateTime UseProfile::LastTimePlayFab() { return ReadIsoDate(StringHelper::LAST_TIME_PLAYFAB); }

void UseProfile::SetLastTimePlayFab(DateTime time) { VPrefs::SetString(StringHelper::LAST_TIME_PLAYFAB, time.ToIso()); }

}  // namespace pelmora
