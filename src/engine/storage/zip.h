#pragma once

#include <filesystem>
#include <functional>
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
  // How an extraction ended: whole; with an entry refused, as damaged or climbing out; or with a file that could not be
  // written, as on a full disk, which says nothing against the archive.
  enum class Extracted { Whole, Refused, Unwritten };

  // Writes every file under its own path, replacing what is there. A refusal outweighs a file not written.
  Extracted ExtractTo(const std::filesystem::path& folder) const;
  // The same for the archive's own folder `within`, such as "Static/": each file below it goes to its path below
  // `folder`, and an entry elsewhere, or one that climbs out, is refused.
  Extracted ExtractTo(const std::filesystem::path& folder, std::string_view within) const;

 private:
  Zip() = default;
  // Hands the entry's bytes over a block at a time. False if it is missing, damaged or too large, which may show only
  // after some blocks.
  bool Stream(const std::string& name, const std::function<void(std::string_view)>& take) const;

  std::shared_ptr<zip> archive;
};

}  // namespace pelmora
