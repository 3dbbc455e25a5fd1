#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace pelmora {

// A zip archive to read from. It may come from outside: damage, huge entries and names that climb out are refused.
class Zip {
 public:
  static std::optional<Zip> FromFile(const std::filesystem::path& file);
  static std::optional<Zip> FromBytes(std::string bytes);

  // The files in it, without the folders.
  std::vector<std::string> Names() const;
  std::optional<std::string> Read(const std::string& name) const;
  // Writes every file under its own path, replacing what is there. False if any was refused or could not be written.
  bool ExtractTo(const std::filesystem::path& folder) const;
  // The same for the archive's own folder `within`, such as "Static/": each file below it goes to its path below
  // `folder`, and an entry elsewhere, or one that climbs out, is refused.
  bool ExtractTo(const std::filesystem::path& folder, std::string_view within) const;

 private:
  Zip() = default;

  std::shared_ptr<zip> archive;
};

}  // namespace pelmora
