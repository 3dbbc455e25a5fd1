#pragma once

#include <filesystem>
#include <memory>
#include <span>

struct sf_private_tag;

namespace pelmora {

// Decodes a mono or stereo sound file a piece at a time. One that cannot be read has no length.
class ClipReader {
 public:
  explicit ClipReader(const std::filesystem::path& path);

  double Seconds() const { return seconds; }
  int Rate() const { return rate; }
  bool IsStereo() const { return isStereo; }

  // Fills as much as it can, and gives the number of samples; 0 at the end.
  size_t Read(std::span<float> samples);
  void Rewind();

 private:
  std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
  double seconds = 0;
  int rate = 0;
  bool isStereo = false;
};

}  // namespace pelmora
