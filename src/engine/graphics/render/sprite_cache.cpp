#include "engine/graphics/render/sprite_cache.h"

namespace pelmora {
namespace {

// Level 0 is the sprite's own size, and this many levels further it is half as wide.
constexpr float kLevelsPerHalving = 4;
constexpr int kLastLevel = 24;
// How many levels too small a stand-in may be.
constexpr int kBlurAllowed = 2;
constexpr int kFramesToSettle = 8;
constexpr int kRefinementsPerFrame = 2;
// A sprite that grows from nothing starts with at least this many pixels across.
constexpr float kSmallestFirstSize = 64;

// The smallest level that is still no smaller than the picture on the screen.
int LevelFor(float scale) {
  constexpr float kSlack = 0.05f;
  const float level = kSlack - std::log2(scale) * kLevelsPerHalving;
  return level > 0 ? static_cast<int>(std::min<float>(level, kLastLevel)) : 0;
}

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
  if (isExactFrame || IsDue(KeyOf(sprite, look, level))) return Make(sprite, look, level);
  if (const Region* standIn = FindStandIn(sprite, look, level)) return *standIn;
  const float leastScale = kSmallestFirstSize / std::max({sprite.Size().x, sprite.Size().y, 1.0f});
  return Make(sprite, look, LevelFor(std::max({scale, restingScale, leastScale})));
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

bool SpriteCache::IsDue(const Atlas::Key& key) {
  Wish& wish = wishes.try_emplace(key, Wish{atlas.Frame()}).first->second;
  wish.lastFrame = atlas.Frame();
  return wish.lastFrame - wish.firstFrame >= kFramesToSettle && refinementsLeft-- > 0;
}

const Region& SpriteCache::Make(const Sprite& sprite, SpriteLook look, int level) {
  Bitmap bitmap = sprite.Load().value_or(Bitmap());
  if (!bitmap.IsEmpty()) {
    const float scale = std::exp2(static_cast<float>(-level) / kLevelsPerHalving);
    const auto scaled = [scale](int length) { return static_cast<int>(std::ceil(static_cast<float>(length) * scale)); };
    bitmap = bitmap.Shrunk(scaled(bitmap.Width()), scaled(bitmap.Height()));
  }
  if (look == SpriteLook::Greyscale) bitmap.MakeGreyscale();
  if (look == SpriteLook::Silhouette) bitmap.MakeSilhouette();
  return atlas.Add(KeyOf(sprite, look, level), bitmap);
}

}  // namespace pelmora
