#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/signal.h"
#include "engine/system/run_records.h"
#include "engine/time/date_time.h"

namespace pelmora::sdk {

// The SDK's typed access to the preference store, with change handlers by key. Its writes go straight to the store,
// so they never count as changes of the player's profile; the frame's end stores them.
class LocalStorageUtils {
 public:
  using ChangeHandler = std::function<void(const std::any&)>;

  // Told of each `Save` of this run.
  static Signal<>& OnSaveDatabase() { return ThisRun().onSaveDatabase; }

  static void Save();
  static bool HasKey(std::string_view key);
  // The key's handlers hear an empty value first.
  static void DeleteKey(std::string_view key);
  static void OnValueChanged(std::string_view key, const std::any& value);

  // Each tells the key's handlers first, then writes.
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, const std::string& value);
  // As 1 or 0.
  static void SetBool(std::string_view key, bool value);
  // As the decimal count of ticks; the kind of date is not kept.
  static void SetDateTime(std::string_view key, DateTime value);

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  // True exactly when the stored integer is 1.
  static bool GetBool(std::string_view key, bool defaultValue = false);
  // The default, with an error line, when the text is not a count of ticks.
  static DateTime GetDateTime(std::string_view key, DateTime defaultValue = {});

  // Any enumeration, as its integer.
  template <class E>
    requires std::is_enum_v<E>
  static void SetEnum(std::string_view key, E value) {
    OnValueChanged(key, value);
    StoreInt(key, static_cast<int>(value));
  }
  template <class E>
    requires std::is_enum_v<E>
  static E GetEnum(std::string_view key, E defaultValue) {
    return static_cast<E>(GetInt(key, static_cast<int>(defaultValue)));
  }

  // The handler gets the new value when it is a `T`, and `T{}` for a deletion or a value of another type.
  template <class T>
  static void RegisterOnValueChanged(std::string_view key, std::function<void(const T&)> onChange) {
    AddHandler(key, [onChange = std::move(onChange)](const std::any& value) {
      const T* typed = std::any_cast<T>(&value);
      onChange(typed ? *typed : T{});
    });
  }

 private:
  static void AddHandler(std::string_view key, ChangeHandler handler);
  static void StoreInt(std::string_view key, int value);

 private:
  // The notice of saves and the change handlers of this run.
  struct Run {
    Signal<> onSaveDatabase;
    std::map<std::string, std::vector<ChangeHandler>, std::less<>> handlers;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }
};

}  // namespace pelmora::sdk
