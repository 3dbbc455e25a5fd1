#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

// Whole files, as strings of bytes. Safe on any thread; nothing throws, and a failed change is logged.
class Files {
 public:
  static bool Exists(const std::filesystem::path& file);
  static std::optional<std::string> Read(const std::filesystem::path& file);
  // The files directly inside a folder, sorted by name.
  static std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

  // Makes the folder if need be. The file is replaced whole or not at all.
  static bool Write(const std::filesystem::path& file, std::string_view bytes);
  // For journals, where a kill may cost the last line.
  static bool Append(const std::filesystem::path& file, std::string_view bytes);
  // True if the file is gone afterwards.
  static bool Delete(const std::filesystem::path& file);
  static bool MakeFolder(const std::filesystem::path& folder);

  // The folder of the running program, where its data and libraries lie, or their installed places beside it.
  static std::filesystem::path ProgramFolder();

  // Joins a name that came from outside to a folder; none if it would lead anywhere but into that folder.
  static std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view name);
};

}  // namespace pelmora
