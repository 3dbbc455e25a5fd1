#pragma once

#include <zip.h>

#include <map>
#include <string>

#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace pelmora {

// A zip archive of these entries, stored uncompressed. A name that ends in "/" is a folder.
inline std::string Pack(const std::map<std::string, std::string>& entries) {
  const TempFolder folder;
  zip_t* archive = zip_open((folder / "a.zip").c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    const zip_int64_t index =
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
  }
  zip_close(archive);
  return Files::Read(folder / "a.zip").value();
}

}  // namespace pelmora
