#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/data/json.h"

namespace pelmora {

// The addresses, ids and keys of this installation: the shipped data/settings.json with the user's file laid over it.
// A setting is named by its path, such as "links.privacy". For the main thread.
class Settings {
 public:
  // Throws one clear line if the file cannot be read, is not a JSON object, or gives a setting the wrong type.
  static void Overlay(const std::filesystem::path& file);
  static void Set(std::string_view name, Json value);

  // Null when there is no such setting.
  static Json Get(std::string_view name);
  // Empty when there is none. "{assets}" and "{data}" become those folders, as in "file://{assets}/data/flags.json".
  static std::string Text(std::string_view name);

  static bool IsDeveloper();
  static void SetDeveloper(bool developer);
  // While offline, no request leaves the device.
  static bool IsOffline();
  static void SetOffline(bool offline);
};

}  // namespace pelmora
