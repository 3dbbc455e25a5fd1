#pragma once

#include <string>
#include <string_view>

#include "engine/storage/prefs.h"
#include "engine/system/run_records.h"

namespace pelmora {

// The preference store, with one rule added: while counting is on, each write raises the data version, by which the
// cloud save tells which side is newer.
class VPrefs {
 public:
  struct Run {
    // Off until the first cloud record of the run has been applied, and while each later one is.
    bool isCanChangeVersion = false;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  static int GetInt(std::string_view key, int fallback = 0) { return Prefs::GetInt(key, fallback); }
  static float GetFloat(std::string_view key, float fallback = 0) { return Prefs::GetFloat(key, fallback); }
  static std::string GetString(std::string_view key, std::string_view fallback = {}) {
    return Prefs::GetString(key, fallback);
  }
  static bool HasKey(std::string_view key) { return Prefs::Has(key); }

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // None of these counts.
  static void DeleteKey(std::string_view key) { Prefs::Delete(key); }
  static void DeleteAll() { Prefs::DeleteAll(); }
  static void SetSyncTime();
  // Nothing to do: a frame's writes reach the disk together at its end, so a price is never kept without its goods.
  static void Save() {}

  // Counts a write that was made straight to the store.
  static void CountWrite();
};

}  // namespace pelmora
