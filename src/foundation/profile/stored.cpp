/*
 * Reads and writes typed values under a preference key. Overloads picked by the value's type map
 * it to what is stored: a bool as 1 or 0, 64-bit numbers and dates as decimal text. Each set also
 * counts the write if the value's versioning asks for it.
 */
#include "foundation/profile/stored.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/time/clock.h"
#include "foundation/profile/v_prefs.h"

namespace pelmora {
namespace {

// None stands for an absent key as well as for text that does not parse, so callers fall back
// alike; only the second is logged.
std::optional<int64_t> ReadNumberText(const std::string& key) {
  if (!Prefs::Has(key)) return std::nullopt;
  const std::optional<int64_t> number = ParseInt64(Prefs::GetString(key));
  if (!number) Log::ErrorOnce(fmt::format("The preference {} is damaged and reads as absent", key));
  return number;
}

int Read(const std::string& key, int fallback) { return Prefs::GetInt(key, fallback); }
// Only a stored 1 is true; a 2 would read as false.
bool Read(const std::string& key, bool fallback) { return Prefs::GetInt(key, fallback ? 1 : 0) == 1; }
float Read(const std::string& key, float fallback) { return Prefs::GetFloat(key, fallback); }
int64_t Read(const std::string& key, int64_t fallback) { return ReadNumberText(key).value_or(fallback); }
std::string Read(const std::string& key, const std::string& fallback) { return Prefs::GetString(key, fallback); }

void Write(const std::string& key, int value) { Prefs::SetInt(key, value); }
void Write(const std::string& key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }
void Write(const std::string& key, float value) { Prefs::SetFloat(key, value); }
void Write(const std::string& key, int64_t value) { Prefs::SetString(key, std::to_string(value)); }
void Write(const std::string& key, const std::string& value) { Prefs::SetString(key, value); }
void Write(const std::string& key, DateTime value) { Write(key, value.ToBinary()); }

}  // namespace

template <class T>
T Stored<T>::Get() const {
  if constexpr (std::is_same_v<T, DateTime>) {
    if (const std::optional<int64_t> binary = ReadNumberText(key)) return DateTime::FromBinary(*binary);
    if (fallback) return *fallback;
    // With neither a readable date nor a fallback, this read also writes. Storing yesterday pins
    // it, so that later reads return the same moment instead of one that moves with the clock.
    const DateTime yesterday = Clock::Now().AddDays(-1);
    Set(yesterday);
    return yesterday;
  } else {
    return Read(key, fallback.value_or(T{}));
  }
}

template <class T>
void Stored<T>::Set(const T& value) const {
  Write(key, value);
  if (versioning == Versioning::Counted) VPrefs::CountWrite();
}

// The bodies above are visible only here, so a type works elsewhere only if it is listed. A new
// one needs a Write overload too, and a Read overload unless Get treats it apart, as it does
// dates.
template class Stored<int>;
template class Stored<bool>;
template class Stored<float>;
template class Stored<int64_t>;
template class Stored<std::string>;
template class Stored<DateTime>;

}  // namespace pelmora
