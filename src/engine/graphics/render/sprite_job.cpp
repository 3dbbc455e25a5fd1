/*
 * Makes a picture once, on whichever thread gets to it first. Constructing a job queues its work
 * for the workers, but the owner may run the same work itself, and an atomic flag decides between
 * them. The pixels and their opaque core come back through a future.
 */
#include "engine/graphics/render/sprite_job.h"

#include <atomic>
#include <cmath>
#include <limits>

#include "engine/core/main_thread.h"
#include "engine/graphics/render/band_job.h"

namespace pelmora {
namespace {

Bitmap Render(const Sprite& sprite, SpriteLook look, int width, int height) {
  // A picture drawn smaller is shrunk as its file's rows come, so that it is never in memory whole beside its shrunk
  // pixels: the workers make several at once.
  if (sprite.Size().x > static_cast<float>(width) || sprite.Size().y > static_cast<float>(height)) {
    if (std::optional<BandJob> rows = BandJob::Open(sprite, look, width, height)) {
      return rows->Next(std::numeric_limits<int>::max());
    }
  }
  std::optional<Bitmap> bitmap = sprite.Load();
  // The job has already announced its size, so a failed load must still return a bitmap of exactly
  // that size.
  if (!bitmap || bitmap->Width() < width || bitmap->Height() < height) return {width, height};
  if (bitmap->Width() > width || bitmap->Height() > height) bitmap = bitmap->Shrunk(width, height);
  if (look == SpriteLook::Greyscale) bitmap->MakeGreyscale();
  if (look == SpriteLook::Silhouette) bitmap->MakeSilhouette();
  return std::move(*bitmap);
}

}  // namespace

struct SpriteJob::Work {
  bool RunOnce() {
    if (isTaken.exchange(true)) return false;
    task();
    return true;
  }

  std::packaged_task<MadePicture()> task;
  std::atomic<bool> isTaken = false;
};

std::pair<int, int> SpriteJob::SizeOf(const Sprite& sprite, float scale) {
  // Rounding up turns a width of 101 at scale 0.5 into 51, and keeps a thin sprite from shrinking
  // to 0.
  return {static_cast<int>(std::ceil(sprite.Size().x * scale)), static_cast<int>(std::ceil(sprite.Size().y * scale))};
}

// Asking for the size here settles it, so that the worker only reads the sprite.
SpriteJob::SpriteJob(const Sprite& sprite, SpriteLook look, float scale)
    : SpriteJob(sprite, look, SizeOf(sprite, scale)) {}

SpriteJob::SpriteJob(const Sprite& sprite, SpriteLook look, std::pair<int, int> size)
    : SpriteJob(size.first, size.second, std::bind_front(Render, sprite, look, size.first, size.second)) {}

SpriteJob::SpriteJob(int width, int height, std::function<Bitmap()> make)
    : width(width), height(height), work(std::make_shared<Work>()) {
  work->task = std::packaged_task<MadePicture()>([make = std::move(make)] {
    Bitmap pixels = make();
    const Rect core = pixels.OpaqueCore();
    return MadePicture{std::move(pixels), core};
  });
  picture = work->task.get_future();
  // The queued call holds a weak pointer, so a job dropped before its turn is skipped, while a
  // worker that has begun keeps the work alive until it ends.
  Workers::Run([wanted = std::weak_ptr(work)] {
    if (const std::shared_ptr<Work> work = wanted.lock()) work->RunOnce();
  });
}

bool SpriteJob::IsDone() const { return picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

bool SpriteJob::TryMakeHere() { return work->RunOnce(); }

MadePicture SpriteJob::Take() {
  // If another thread has begun the work, this does nothing and get() blocks until the result is
  // there. That call also uses up the future, so IsDone must not be asked afterwards.
  work->RunOnce();
  return picture.get();
}

}  // namespace pelmora
