/*
 * Gives out light handles that share one `Source`, and makes pixels from it on demand. A built
 * sprite has a name: its size and borders come from an index read once, its pixels from its file.
 * A decoded one has an empty name, which is how the code tells the two apart, and holds its bytes
 * or a reader instead. `ReadAhead` puts futures into a table behind a mutex, threads fulfil them,
 * and `Load` takes each out once.
 */
#include "engine/graphics/sprite.h"

#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"

namespace pelmora {
namespace {

struct Shape {
  Vec2 size;
  Insets slices;
};

using Index = std::map<std::string, Shape, std::less<>>;

Index ReadIndex() {
  Index index;
  const Json json = Assets::ReadJson("sprites/index.json");
  for (const auto& [name, entry] : json.Members()) {
    const auto number = [&entry](std::string_view list, size_t i) { return entry[list][i].AsFloat(); };
    index[name] = {{number("size", 0), number("size", 1)},
                   {number("slice", 0), number("slice", 1), number("slice", 2), number("slice", 3)}};
  }
  return index;
}

const Index& TheIndex() {
  static const Index index = ReadIndex();
  return index;
}

std::string FileOf(const std::string& name) { return "sprites/" + name + ".png"; }

// Counts from 1, since `Sprite::Id` gives 0 for the empty sprite.
uint64_t NextId() {
  static uint64_t last = 0;
  return ++last;
}

// Pictures read ahead, until they are first loaded, and the threads that read them.
struct ReadAheads {
  std::mutex mutex;
  std::map<std::string, std::future<std::optional<Bitmap>>, std::less<>> pictures;
  // The destructor of a future from `std::async` waits for its thread, so these are kept here.
  // Dropped at once, they would make `ReadAhead` block until its pictures were done.
  std::vector<std::future<void>> readers;

  bool Has(std::string_view name) {
    const std::scoped_lock lock(mutex);
    return pictures.contains(name);
  }

  // Moves the future out under the lock but does not wait for it, so a caller can wait for a slow
  // picture without holding up others.
  std::optional<std::future<std::optional<Bitmap>>> Take(const std::string& name) {
    const std::scoped_lock lock(mutex);
    const auto found = pictures.find(name);
    if (found == pictures.end()) return std::nullopt;
    auto picture = std::move(found->second);
    pictures.erase(found);
    return picture;
  }
};

ReadAheads& TheReadAheads() {
  static ReadAheads readAheads;
  return readAheads;
}

}  // namespace

void Sprite::ReadAhead(std::span<const std::string_view> names) {
  using Picture = std::promise<std::optional<Bitmap>>;
  std::vector<std::pair<std::filesystem::path, Picture>> files;
  ReadAheads& readAheads = TheReadAheads();
  const std::scoped_lock lock(readAheads.mutex);
  for (const std::string_view name : names) {
    // Each accepted name enters `pictures` at once, so a name given twice in one call is passed
    // over the second time.
    if (!Exists(name) || readAheads.pictures.contains(name)) continue;
    auto& [file, picture] = files.emplace_back(Assets::PathOf(FileOf(std::string(name))), Picture());
    readAheads.pictures.emplace(std::string(name), picture.get_future());
  }
  if (files.empty()) return;
  std::erase_if(readAheads.readers, [](const std::future<void>& reader) {
    return reader.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  // In the order given, so that the first picture's largest can come first.
  readAheads.readers.push_back(std::async(std::launch::async, [files = std::move(files)]() mutable {
    for (auto& [file, picture] : files) {
      try {
        // A failed read or decode is not reported here: `Load` finds no bitmap in the future,
        // tries the file itself and reports that.
        picture.set_value(Bitmap::Decode(Files::Read(file).value_or("")));
      } catch (...) {
        // Hands the exception to whoever calls `get`, and lets the loop go on. Leaving the loop
        // would break the promises of the pictures after this one.
        picture.set_exception(std::current_exception());
      }
    }
  }));
}

bool Sprite::IsReadAhead(std::string_view name) { return TheReadAheads().Has(name); }

struct Sprite::Source {
  std::string name;
  // The file of a decoded sprite, which is far smaller than its pixels, or what reads it when it is needed.
  std::string bytes;
  Reader read;
  // Looked up on first use, so that a sprite can be a constant of a file.
  std::optional<Shape> shape;
  uint64_t id = NextId();
};

// Sprites of one name share a `Source`, so they compare equal and have one id. The map keeps it
// for the life of the process. Whether the name exists is not checked until its shape is needed.
Sprite::Sprite(std::string_view name) {
  if (name.empty()) return;
  static std::map<std::string, std::shared_ptr<Source>, std::less<>> named;
  auto found = named.find(name);
  if (found == named.end())
    found = named.emplace(name, std::make_shared<Source>(Source{.name = std::string(name)})).first;
  source = found->second;
}

bool Sprite::Exists(std::string_view name) { return TheIndex().contains(name); }

std::optional<Sprite> Sprite::Decode(std::string_view bytes, const Insets& slices) {
  // Only the size is worked out now. The pixels are decoded at each `Load`.
  const std::optional<std::pair<int, int>> size = Bitmap::Measure(bytes);
  if (!size) return std::nullopt;
  Sprite sprite;
  sprite.source = std::make_shared<Source>(
      Source{.bytes = std::string(bytes), .shape = Shape{{size->first, size->second}, slices}});
  return sprite;
}

std::optional<Sprite> Sprite::Reading(Reader read, const Insets& slices) {
  std::optional<Sprite> sprite = read ? Decode(read().value_or(""), slices) : std::nullopt;
  if (!sprite) return std::nullopt;
  // The bytes served to measure the picture. `clear` alone would keep their memory.
  sprite->source->bytes.clear();
  sprite->source->bytes.shrink_to_fit();
  sprite->source->read = std::move(read);
  return sprite;
}

std::string Sprite::Name() const { return source ? source->name : std::string(); }

Vec2 Sprite::Size() const { return source ? Described().shape->size : Vec2(); }

Insets Sprite::Slices() const { return source ? Described().shape->slices : Insets(); }

bool Sprite::IsSliced() const {
  const Insets slices = Slices();
  return slices.left + slices.top + slices.right + slices.bottom > 0;
}

uint64_t Sprite::Id() const { return source ? source->id : 0; }

std::optional<Bitmap> Sprite::Load() const {
  // A zero size stands for both the empty sprite and a name missing from the index, so `source` is
  // not null below.
  if (Size() == Vec2()) return std::nullopt;
  if (source->name.empty()) return Bitmap::Decode(source->read ? source->read().value_or("") : source->bytes);
  if (auto readAhead = TheReadAheads().Take(source->name)) {
    if (std::optional<Bitmap> bitmap = readAhead->get()) return bitmap;
  }
  std::optional<Bitmap> bitmap = Bitmap::Decode(Files::Read(Assets::PathOf(FileOf(source->name))).value_or(""));
  if (!bitmap) Assets::ReportUnreadable(FileOf(source->name));
  return bitmap;
}

std::optional<std::string> Sprite::ReadFile() const {
  if (Size() == Vec2()) return std::nullopt;
  if (source->name.empty()) return source->read ? source->read() : source->bytes;
  // The entry is only looked at, not taken, so the pixels stay there for `Load`.
  if (TheReadAheads().Has(source->name)) return std::nullopt;
  return Files::Read(Assets::PathOf(FileOf(source->name)));
}

const Sprite::Source& Sprite::Described() const {
  if (source->shape) return *source;
  const auto found = TheIndex().find(source->name);
  if (found == TheIndex().end()) Assets::ReportUnreadable(FileOf(source->name));
  // The empty shape is stored for a missing name as well, so later calls return early and do not
  // look it up or report it again.
  source->shape = found == TheIndex().end() ? Shape() : found->second;
  return *source;
}

}  // namespace pelmora
