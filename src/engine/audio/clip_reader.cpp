/*
 * Reads a sound file through libsndfile as float samples. A file that cannot be opened or is
 * turned down leaves no handle, a length of 0 and reads that give nothing.
 */
#include "engine/audio/clip_reader.h"

#include <sndfile.h>

#include <algorithm>
#include <mutex>

namespace pelmora {

ClipReader::ClipReader(const std::filesystem::path& path) : file(nullptr, sf_close) {
  static std::mutex opening;  // The library keeps the outcome of an open in globals.
  const std::scoped_lock lock(opening);
  SF_INFO info{};
  file.reset(sf_open(path.c_str(), SFM_READ, &info));
  // More than two channels, or a frame count at the library's maximum, makes the file count as
  // unreadable.
  if (info.channels > 2 || info.frames == SF_COUNT_MAX) file.reset();
  if (!file) return;
  seconds = static_cast<double>(info.frames) / info.samplerate;
  rate = info.samplerate;
  isStereo = info.channels == 2;
}

size_t ClipReader::Read(std::span<float> samples) {
  // Counts single samples, not frames: 8192 of them are 4096 frames in stereo, where the span's
  // length must be even.
  return file ? std::max<sf_count_t>(0, sf_read_float(file.get(), samples.data(), std::ssize(samples))) : 0;
}

void ClipReader::Rewind() {
  if (file) sf_seek(file.get(), 0, SEEK_SET);
}

}  // namespace pelmora
