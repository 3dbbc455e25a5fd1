#pragma once

#include <filesystem>
#include <string>

namespace pelmora {

// Secrets by name, for the main thread. They are kept in the desktop's keyring and never in a file of ours: before
// `Open`, or with no keyring, a secret lives for the run only.
class Keyring {
 public:
  // Each data folder has secrets of its own. Nothing is contacted until one is needed.
  static void Open(const std::filesystem::path& dataFolder);
  // Keeps tests and tools away from the user's keyring, whether or not `Open` is called.
  static void UseMemoryOnly();

  // Empty when there is none.
  static std::string Get(const std::string& name);
  static void Set(const std::string& name, const std::string& secret);
  static void Delete(const std::string& name);
};

}  // namespace pelmora
