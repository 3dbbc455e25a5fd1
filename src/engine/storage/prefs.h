#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/save_trouble.h"

namespace pelmora {

// The player's saves: integers, floats and texts by key, for the main thread. The writes of one frame are stored
// together at its end, so game code never has to save. Before `Open` they live in memory only.
class Prefs {
 public:
  // A key that is absent gives the fallback. One that holds another kind of value is damaged: it gives the fallback
  // too, and says so in the log once.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static bool Has(std::string_view key);
  // The kind of value that a key holds, read without a word of damage: for code that tells damage apart itself.
  enum class Kind { Int, Float, Text };
  static std::optional<Kind> KindOf(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  // For tools. A number within an int is stored as `SetInt` stores it. One beyond, which the game never stores, makes a
  // save as another program could have left it: it reads as damage, now and in the next run.
  static void SetInt64(std::string_view key, int64_t value);
  static void Delete(std::string_view key);
  static void DeleteAll();

  // For tools: every key, sorted, and a value of any kind as text.
  static std::vector<std::string> Keys();
  static std::optional<std::string> Describe(std::string_view key);

  // Throws one line fit to show the player if the folder is in use by another game. A folder that cannot be written
  // is no reason to stop: what it holds is read, and play goes on with saves that are not kept, as `Trouble` says.
  // `isRefused` acts as such a folder, for tests.
  static void Open(const std::filesystem::path& dataFolder, bool isRefused = false);
  // Stores this frame's writes as one transaction. If that fails it is logged, and tried again next frame.
  static void EndFrame();
  // Stores them now, even in mid-frame, and proof against a power cut: for pause, focus loss and a confirmed purchase
  // only. False if they could not be stored.
  static bool Commit();
  // Why what is played now is not being kept, if it is not, and the folder that should keep it. A full disk clears
  // once a save goes through again.
  static SaveTrouble Trouble();
  static std::filesystem::path Folder();
  // Commits, frees the folder and forgets every value.
  static void Close();
};

}  // namespace pelmora
