#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace pelmora {

class Bitmap;

// A cheap value that names a picture. A missing or broken picture logs its path once and is not drawn.
class Sprite {
 public:
  Sprite() = default;
  // A built sprite, such as "ui/panel_blue". An empty name gives the empty sprite.
  Sprite(std::string_view name);
  Sprite(const char* name) : Sprite(std::string_view(name)) {}
  Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

  static bool Exists(std::string_view name);
  // Starts reading and decoding built sprites, one after the other on a thread of their own, for the first picture,
  // which then need not wait for them: the window opens meanwhile. The next `Load` of each sprite takes its pixels.
  // A name that is no sprite, or is being read ahead already, is passed over.
  static void ReadAhead(std::span<const std::string_view> names);
  // Whether the sprite's pixels are read ahead and not yet taken.
  static bool IsReadAhead(std::string_view name);
  // A PNG or JPEG from outside the game. It lives for as long as a copy of the sprite does.
  static std::optional<Sprite> Decode(std::string_view bytes, const Insets& slices = {});
  // A PNG or JPEG that `read` gives afresh each time the pixels are needed, such as an entry of an archive that stays
  // open, so that only its size is kept meanwhile. `read` may be called on any thread. None if it cannot be read now.
  using Reader = std::function<std::optional<std::string>()>;
  static std::optional<Sprite> Reading(Reader read, const Insets& slices = {});

  bool IsEmpty() const { return !source; }
  explicit operator bool() const { return !IsEmpty(); }
  bool operator==(const Sprite&) const = default;
  // Empty for a decoded sprite.
  std::string Name() const;

  // In the picture's pixels, which are canvas units.
  Vec2 Size() const;
  // The borders that keep their size when the picture is stretched.
  Insets Slices() const;
  bool IsSliced() const;

  // For the painter: a number that no other picture ever has, and the pixels, read afresh.
  uint64_t Id() const;
  std::optional<Bitmap> Load() const;
  // The picture's file, for a reader that goes a row at a time. None for a picture read ahead, whose pixels are made
  // already, or one that cannot be read.
  std::optional<std::string> ReadFile() const;

 private:
  struct Source;

  const Source& Described() const;

  std::shared_ptr<Source> source;
};

}  // namespace pelmora
