/*
 * Keeps one JSON tree of settings, read from the assets at first use, and lays later values over
 * it. `Overlay` checks a whole file before it changes the tree, `Set` lays a single value over it
 * unchecked, and `Get` and `Text` walk the tree by a dotted name.
 */
#include "engine/system/settings.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/text.h"
#include "engine/net/address.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/system/device.h"

namespace pelmora {
namespace {

bool isDeveloper = false;
// Atomic, unlike the flag above, so that other threads can read it too.
std::atomic<bool> isOffline = false;

Json& TheSettings() {
  static Json settings = Assets::ReadJson("data/settings.json");
  return settings;
}

std::string_view KindOf(const Json& value) {
  if (value.IsObject()) return "an object";
  if (value.IsArray()) return "a list";
  if (value.IsString()) return "a text";
  if (value.IsNumber()) return "a number";
  return value.IsBool() ? "true or false" : "null";
}

// Walks the given tree beside the shipped one. A name that is not shipped, or is shipped as null,
// may have any kind. The prefix grows on the way down, so a wrong `privacy` inside `links` is
// reported as `links.privacy`.
void CheckKinds(const Json& shipped, const Json& given, const std::string& prefix) {
  for (const auto& [name, value] : given.Members()) {
    if (!shipped[name].IsNull() && KindOf(shipped[name]) != KindOf(value)) {
      throw std::runtime_error(fmt::format("the setting {}{} must be {}", prefix, name, KindOf(shipped[name])));
    }
    CheckKinds(shipped[name], value, prefix + name + ".");
  }
}

}  // namespace

void Settings::Overlay(const std::filesystem::path& file) {
  const std::optional<std::string> text = Files::Read(file);
  if (!text) throw std::runtime_error(fmt::format("cannot read the settings file {}", file.string()));
  // Text that does not parse becomes null, and so fails the object test below with the same
  // message.
  const Json given = Json::Parse(*text).value_or(Json());
  if (!given.IsObject())
    throw std::runtime_error(fmt::format("the settings file {} is not a JSON object", file.string()));
  // Before the overlay, so that a file with one wrong setting throws and changes none.
  CheckKinds(TheSettings(), given, "");
  TheSettings().Overlay(given);
}

void Settings::Set(std::string_view name, Json value) {
  const std::vector<std::string> steps = Split(name, '.');
  // Wraps from the last step outwards: `links.privacy` becomes an object `links` that holds an
  // object with `privacy`, and the overlay then reaches only that entry.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) value = Json::Object({{*step, value}});
  TheSettings().Overlay(value);
}

Json Settings::Get(std::string_view name) {
  const Json* value = &TheSettings();
  for (const std::string& step : Split(name, '.')) value = &(*value)[step];
  return *value;
}

std::string Settings::Text(std::string_view name) {
  std::string text = Get(name).AsString();
  const auto expand = [&text](std::string_view mark, const std::filesystem::path& (*folder)()) {
    if (text.find(mark) == std::string::npos) return;
    // In a `file:` address the folder is escaped, since a space or a percent sign in its path
    // would otherwise spoil the address; a plain path takes it as it is.
    text = ReplaceAll(text, mark, text.starts_with("file:") ? EscapeAddressPath(folder().string()) : folder().string());
  };
  expand("{assets}", Assets::Root);
  expand("{data}", Device::DataFolder);
  return text;
}

bool Settings::IsDeveloper() { return isDeveloper; }

void Settings::SetDeveloper(bool developer) { isDeveloper = developer; }

bool Settings::IsOffline() { return isOffline; }

void Settings::SetOffline(bool offline) { isOffline = offline; }

}  // namespace pelmora
