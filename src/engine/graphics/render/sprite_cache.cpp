#include "engine/graphics/render/sprite_cache.h"

#include <algorithm>
#include <limits>

#include "engine/core/main_thread.h"

namespace pelmora {
namespace {

// Level 0 is the sprite's own size, and this many levels further it is half as wide.
constexpr float kLevelsPerHalving = 4;
constexpr int kLastLevel = 24;
// How many levels too small a stand-in may be.
constexpr int kBlurAllowed = 2;
constexpr int kFramesToSettle = 8;
constexpr int kRefinementsPerFrame = 2;
// Frames that may go unshown in a row while the workers make their pictures: the player sees the last one a little
// longer, rather than a game that stops.
constexpr int kMostFramesUnshown = 12;
// A sprite that grows from nothing starts with at least this many pixels across.
constexpr float kSmallestFirstSize = 64;
// Of large pictures' files, what this thread reads in a frame that may go unshown: a few milliseconds' work, so that a
// backdrop takes a few frames.
constexpr int64_t kBandPixelsPerFrame = 400'000;
// A band's rows of a file, at most.
constexpr int kBandFileRows = 64;

// The smallest level that is still no smaller than the picture on the screen.
int LevelFor(float scale) {
  constexpr float kSlack = 0.05f;
  const float level = kSlack - std::log2(scale) * kLevelsPerHalving;
  return level > 0 ? static_cast<int>(std::min<float>(level, kLastLevel)) : 0;
}

float ScaleOf(int level) { return std::exp2(static_cast<float>(-level) / kLevelsPerHalving); }

Atlas::Key KeyOf(const Sprite& sprite, SpriteLook look, int level) {
  return {Atlas::Kind::Sprite, sprite.Id(), static_cast<uint64_t>(look) * (kLastLevel + 1) + level};
}

}  // namespace

void SpriteCache::BeginFrame(bool isExact) {
  isExactFrame = isExact;
  refinementsLeft = kRefinementsPerFrame;
  std::erase_if(wishes, [this](const auto& wish) { return wish.second.lastFrame < atlas.Frame() - 1; });
}

const Region& SpriteCache::Get(const Sprite& sprite, SpriteLook look, float scale, float restingScale) {
  const int level = LevelFor(scale);
  if (const Region* region = atlas.Find(KeyOf(sprite, look, level))) return *region;
  if (isExactFrame) return Make(sprite, look, level);
  if (const Region* refined = Refine(sprite, look, level)) return *refined;
  if (const Region* standIn = FindStandIn(sprite, look, level)) return *standIn;
  const float leastScale = kSmallestFirstSize / std::max({sprite.Size().x, sprite.Size().y, 1.0f});
  return Make(sprite, look, LevelFor(std::max({scale, restingScale, leastScale})));
}

// The workers take the jobs from the front, and this thread helps from the back.
bool SpriteCache::EndFrame() {
  FillAll(awaited);
  // Every picture made is uploaded at once, so that its pixels are freed before the next ones are made.
  std::erase_if(reservations, [this](Reservation& reservation) {
    if (!reservation.job.IsDone()) return false;
    const MadePicture made = reservation.job.Take();
    atlas.Fill(reservation.key, made.pixels, made.opaqueCore);
    return true;
  });
  // Workers that wait for this thread would never finish meanwhile.
  const bool mayGoUnshown = !isExactFrame && !Workers::IsSynchronous() && framesUnshown < kMostFramesUnshown;
  MakeBands(mayGoUnshown ? kBandPixelsPerFrame : std::numeric_limits<int64_t>::max());
  if ((!reservations.empty() || !bands.empty()) && mayGoUnshown) {
    // One picture a frame is made here too, which keeps the frame short.
    for (auto reservation = reservations.rbegin(); reservation != reservations.rend(); ++reservation) {
      if (reservation->job.TryMakeHere()) break;
    }
    ++framesUnshown;
    return false;
  }
  framesUnshown = 0;
  FillAll(reservations);
  return true;
}

void SpriteCache::FillAll(std::deque<Reservation>& pending) {
  while (!pending.empty()) {
    const bool isFirstDone = pending.front().job.IsDone();
    Reservation next = std::move(isFirstDone ? pending.front() : pending.back());
    isFirstDone ? pending.pop_front() : pending.pop_back();
    const MadePicture made = next.job.Take();
    atlas.Fill(next.key, made.pixels, made.opaqueCore);
  }
}

void SpriteCache::MakeBands(int64_t filePixels) {
  while (!bands.empty() && filePixels > 0) {
    Banding& banding = bands.front();
    const int64_t fileRows = std::clamp<int64_t>(filePixels / banding.job.FileWidth(), 1, kBandFileRows);
    filePixels -= fileRows * banding.job.FileWidth();
    const int firstRow = banding.job.NextRow();
    const Bitmap rows = banding.job.Next(static_cast<int>(fileRows));
    const Rect core = banding.job.IsDone() ? banding.job.OpaqueCore() : Rect();
    if (!atlas.FillRows(banding.key, rows, firstRow, core) || banding.job.IsDone()) bands.pop_front();
  }
}

const Region* SpriteCache::FindStandIn(const Sprite& sprite, SpriteLook look, int level) {
  for (int distance = 1; distance <= std::max(level, kBlurAllowed); ++distance) {
    for (const int other : {level - distance, level + distance}) {
      if (other < 0 || other > std::min(level + kBlurAllowed, kLastLevel)) continue;
      if (const Region* region = atlas.Find(KeyOf(sprite, look, other))) return region;
    }
  }
  return nullptr;
}

// None until the level has been wanted for a while, and a worker has made it.
const Region* SpriteCache::Refine(const Sprite& sprite, SpriteLook look, int level) {
  const Atlas::Key key = KeyOf(sprite, look, level);
  Wish& wish = wishes.try_emplace(key, Wish{.firstFrame = atlas.Frame()}).first->second;
  wish.lastFrame = atlas.Frame();
  if (wish.job && wish.job->IsDone()) {
    const MadePicture made = std::exchange(wish.job, std::nullopt)->Take();
    const Region& region = atlas.Reserve(key, made.pixels.Width(), made.pixels.Height());
    atlas.Fill(key, made.pixels, made.opaqueCore);
    return &region;
  }
  const bool isSettled = wish.lastFrame - wish.firstFrame >= kFramesToSettle;
  if (!wish.job && isSettled && refinementsLeft-- > 0) wish.job.emplace(sprite, look, ScaleOf(level));
  return nullptr;
}

const Region& SpriteCache::MakeLater(const Atlas::Key& key, SpriteJob job, Vec2 corner) {
  const SpriteJob& queued = reservations.emplace_back(key, std::move(job)).job;
  return atlas.Reserve(key, queued.Width(), queued.Height(), corner);
}

const Region& SpriteCache::MakeBeforeShowing(const Atlas::Key& key, SpriteJob job, Vec2 corner) {
  const SpriteJob& queued = awaited.emplace_back(key, std::move(job)).job;
  return atlas.Reserve(key, queued.Width(), queued.Height(), corner);
}

const Region& SpriteCache::Make(const Sprite& sprite, SpriteLook look, int level) {
  const Atlas::Key key = KeyOf(sprite, look, level);
  if (const Region* region = atlas.Find(key)) return *region;
  const auto [width, height] = SpriteJob::SizeOf(sprite, ScaleOf(level));
  if (atlas.HasOwnTexture(width, height)) {
    if (std::optional<BandJob> job = BandJob::Open(sprite, look, width, height)) {
      bands.push_back({key, std::move(*job)});
      return atlas.Reserve(key, width, height);
    }
  }
  const SpriteJob& job = reservations.emplace_back(key, SpriteJob(sprite, look, ScaleOf(level))).job;
  return atlas.Reserve(key, job.Width(), job.Height());
}

}  // namespace pelmora
