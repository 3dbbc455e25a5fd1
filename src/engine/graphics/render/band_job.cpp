/*
 * Open checks the file against the wanted size, then each Next turns file rows into one band,
 * applies the look and notes every row's opaque run. OpaqueCore works from those runs, so it
 * covers the whole picture only once nextRow has reached height.
 */
#include "engine/graphics/render/band_job.h"

#include <algorithm>

namespace pelmora {

std::optional<BandJob> BandJob::Open(const Sprite& sprite, SpriteLook look, int width, int height) {
  std::optional<std::string> bytes = sprite.ReadFile();
  std::unique_ptr<PngRows> file = bytes ? PngRows::Open(std::move(*bytes)) : nullptr;
  if (!file || file->Width() < width || file->Height() < height || width <= 0 || height <= 0) return std::nullopt;
  return BandJob(std::move(file), look, width, height);
}

// The parameter is empty once moved from, hence `this->file`; the member is declared before
// fileRow, so it is set in time to size it.
BandJob::BandJob(std::unique_ptr<PngRows> file, SpriteLook look, int width, int height)
    : file(std::move(file)), look(look), width(width), height(height), fileRow(this->file->Width()) {
  if (this->file->Width() > width || this->file->Height() > height) {
    shrinking.emplace(this->file->Width(), this->file->Height(), width, height);
  }
  runs.reserve(height);
}

Bitmap BandJob::Next(int fileRows) {
  std::vector<Pixel> made;
  const auto take = [&made](std::span<const Pixel> row) { made.insert(made.end(), row.begin(), row.end()); };
  const auto rowsMade = [&made, this] { return static_cast<int>(made.size()) / width; };
  // nextRow stays put until the band is finished, so rowsMade is added to it to stop at the
  // picture's end.
  for (int read = 0; (read < fileRows || rowsMade() == 0) && nextRow + rowsMade() < height; ++read) {
    if (!file->Next(fileRow)) {
      // A file damaged part of the way leaves the rest of the picture clear.
      made.resize(static_cast<size_t>(height - nextRow) * width);
      // The band now reaches height, so later calls never read the failed file again.
      break;
    }
    shrinking ? shrinking->Add(fileRow, take) : take(fileRow);
  }
  Bitmap rows(width, rowsMade());
  std::ranges::copy(made, rows.Pixels().begin());
  if (look == SpriteLook::Greyscale) rows.MakeGreyscale();
  if (look == SpriteLook::Silhouette) rows.MakeSilhouette();
  // Taken after the look is applied, so the runs match the pixels handed out.
  for (int y = 0; y < rows.Height(); ++y) runs.push_back(Bitmap::OpaqueRunOf(std::span(&rows.At(0, y), width)));
  nextRow += rows.Height();
  return rows;
}

Rect BandJob::OpaqueCore() const {
  return Bitmap::OpaqueCoreOf(width, static_cast<int>(runs.size()), [this](int y) { return runs[y]; });
}

}  // namespace pelmora
