/*
 * Builds a rig from JSON and works out what its channels hold at a given time. `Read` drives one
 * `Reader` through bones, slots, skins and clips in that order, because later sections look up
 * bones and slots by name and keep their positions. Those positions link the parts, so neither
 * vector may be reordered or cut once read. `Load` keeps one shared rig for each name, and
 * `Channel::At` samples the keys.
 */
#include "engine/graphics/rig_data.h"

#include <array>
#include <charconv>

#include "engine/core/log.h"
#include "engine/storage/assets.h"

namespace pelmora {
namespace {

using Property = RigData::Property;

// Each in the order of its enumeration. Every family of eases has an In, an Out and an InOut.
constexpr std::array kPropertyNames{"move", "x", "y", "turn", "scale", "alpha", "color", "sprite"};
constexpr std::array kEaseFamilies{"Sine", "Quad", "Cubic", "Quart", "Expo", "Circ", "Back", "Elastic", "Bounce"};
constexpr std::array kEaseWays{"In", "Out", "InOut"};
static_assert(kEaseFamilies.size() * kEaseWays.size() == static_cast<size_t>(Ease::InOutBounce));

void Complain(std::string_view what, std::string_view name) {
  Log::ErrorOnce(fmt::format("a rig has an unknown {}: \"{}\"", what, name));
}

template <class List, class Name = std::identity>
std::optional<size_t> IndexOf(const List& list, std::string_view name, Name nameOf = {}) {
  const auto found = std::ranges::find(list, name, nameOf);
  return found == list.end() ? std::nullopt : std::optional<size_t>(found - list.begin());
}

std::optional<Ease> ReadEase(const std::string& name) {
  if (name == "Step") return std::nullopt;
  if (name == "Linear") return Ease::Linear;
  int value = 0;
  for (const std::string_view family : kEaseFamilies) {
    for (const std::string_view way : kEaseWays) {
      // Counting before the comparison starts the named eases at 1. "OutBack" has six families
      // before its own and is the second way, so it becomes 6 * 3 + 2 = 20.
      ++value;
      if (name == std::string(way).append(family)) return static_cast<Ease>(value);
    }
  }
  Complain("ease", name);
  return Ease::Linear;
}

// A single number is the fallback of both halves: 1.2 gives (1.2, 1.2), while [1.2, 0.8] gives its
// own two.
Vec2 ReadPair(const Json& json, float fallback) {
  const float single = json.AsFloat(fallback);
  return {json[size_t{0}].AsFloat(single), json[1].AsFloat(single)};
}

Color ReadColor(const Json& json) {
  constexpr int kHexadecimal = 16;
  const std::string text = json.AsString();
  uint32_t rgb = 0xFFFFFF;
  // On failure `from_chars` leaves its target alone, so text without "#", or with no hexadecimal
  // digit after it, stays white.
  if (text.starts_with('#')) std::from_chars(text.data() + 1, text.data() + text.size(), rgb, kHexadecimal);
  return Color::Hex(rgb);
}

RigData::Transform ReadTransform(const Json& json) {
  return {ReadPair(json["at"], 0), json["turn"].AsFloat(), ReadPair(json["scale"], 1)};
}

class Reader {
 public:
  Reader(RigData& rig, const RigData::SpriteFinder& findSprite) : rig(rig), findSprite(findSprite) {}

  void ReadBone(const std::string& name, const Json& json) {
    // Only the bones read so far are searched, so a parent's index is lower than its child's and
    // no cycle can form. With an unknown parent the bone becomes a root.
    const std::optional<size_t> parent = json.Has("parent") ? rig.FindBone(json["parent"].AsString()) : std::nullopt;
    if (json.Has("parent") && !parent) Complain("parent", json["parent"].AsString());
    rig.bones.push_back({name, parent, ReadTransform(json)});
  }

  void ReadSlot(const std::string& name, const Json& json) {
    const std::string bone = json["bone"].AsString(name);
    if (!rig.FindBone(bone)) {
      if (bone != name) Complain("bone", bone);
      // The bone is made even after a complaint, as a root with the default set-up, so the lookup
      // below finds it.
      rig.bones.push_back({.name = bone});
    }
    const Json& size = json["size"];
    rig.slots.push_back({name, rig.FindBone(bone).value_or(0), ReadSprite(json["sprite"]), ReadTransform(json),
                         size.IsArray() ? ReadPair(size, 0) : Vec2(size.AsFloat(), 0),
                         ReadColor(json["color"]).WithAlpha(json["alpha"].AsFloat(1)), json["additive"].AsBool()});
  }

  void ReadSkin(const std::string& name, const Json& json) {
    RigData::Skin& skin = rig.skins[name];
    for (const auto& [slotName, sprite] : json.Members()) {
      if (const std::optional<size_t> slot = rig.FindSlot(slotName)) {
        skin[*slot] = ReadSprite(sprite);
      } else {
        Complain("slot", slotName);
      }
    }
  }

  void ReadClip(const std::string& name, const Json& json) {
    RigData::Clip& clip = rig.clips[name];
    for (const auto& [path, keys] : json.Members()) {
      if (path == "length") continue;
      if (std::optional<RigData::Channel> channel = ReadChannel(path, keys)) {
        clip.length = std::max(clip.length, channel->keys.back().time);
        clip.channels.push_back(std::move(*channel));
      } else {
        Complain("channel", path);
      }
    }
    // A loop far shorter than a frame would complete without end.
    constexpr float kShortest = 0.001f;
    clip.length = json["length"].AsFloat(clip.length);
    if (clip.length < kShortest) clip.length = 0;
  }

 private:
  Sprite ReadSprite(const Json& json) const {
    const std::string name = json.AsString();
    return findSprite && !name.empty() ? findSprite(name) : Sprite(name);
  }

  std::optional<RigData::Channel> ReadChannel(std::string_view path, const Json& keys) const {
    // Splitting at the last dot lets an owner's name hold dots: "arm.left.turn" is "turn" of
    // "arm.left". Without a dot, `npos + 1` wraps to 0 and the whole path serves as both names.
    const size_t dot = path.rfind('.');
    const std::optional<size_t> number = IndexOf(kPropertyNames, path.substr(dot + 1));
    if (!number) return std::nullopt;
    const auto property = static_cast<Property>(*number);
    const std::string_view owner = path.substr(0, dot);
    // This rests on the order of `Property`: those before `Alpha` belong to bones, the rest to
    // slots.
    const std::optional<size_t> target = property < Property::Alpha ? rig.FindBone(owner) : rig.FindSlot(owner);
    if (!target) return std::nullopt;

    RigData::Channel channel{.property = property, .target = *target};
    // A list of keys starts with an array and a constant does not: [1.2, 0.8] is one value, [[0,
    // 1], [0.2, 2]] is two keys. A constant becomes a lone key at time 0.
    if (!keys[size_t{0}].IsArray()) {
      channel.keys.push_back(ReadValue(property, keys));
      return channel;
    }
    for (const Json& json : keys.Items()) {
      RigData::Key key = ReadValue(property, json[1]);
      // `At` searches by time and needs the keys sorted, so a key earlier than the one before it
      // is moved up to it: 0.5 then 0.2 becomes 0.5 twice.
      key.time = std::max(json[size_t{0}].AsFloat(), channel.keys.empty() ? 0 : channel.keys.back().time);
      if (json[2].IsString()) key.ease = ReadEase(json[2].AsString());
      channel.keys.push_back(std::move(key));
    }
    return channel;
  }

  RigData::Key ReadValue(Property property, const Json& json) const {
    if (property == Property::Sprite) return {.sprite = ReadSprite(json)};
    if (property == Property::Color) return {.color = ReadColor(json)};
    return {.value = ReadPair(json, 0)};
  }

  RigData& rig;
  const RigData::SpriteFinder& findSprite;
};

}  // namespace

// Needs at least one key, which `ReadChannel` provides. Before the first key its value holds, and
// after the last key that one's does. Where keys share a time, the last of them wins from that
// time on.
RigData::Key RigData::Channel::At(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return *next;
  Key key = *std::prev(next);
  if (next == keys.end() || !next->ease) return key;
  // Here `key.time <= time < next->time`, so the divisor is above 0. Between keys at 0.2 and 0.5,
  // time 0.35 is eased from 0.5. The sprite is not blended: it stays the earlier key's until the
  // next.
  const float t = Eased(*next->ease, (time - key.time) / (next->time - key.time));
  key.value = Lerp(key.value, next->value, t);
  key.color = Lerp(key.color, next->color, t);
  return key;
}

std::shared_ptr<const RigData> RigData::Load(std::string_view name) {
  static std::map<std::string, std::shared_ptr<const RigData>> loaded;
  // A reference into the map, so the assignment below fills the entry. `Read` never returns null,
  // so a rig that came out empty is kept too and its file is not tried again.
  std::shared_ptr<const RigData>& rig = loaded[std::string(name)];
  if (!rig) rig = Read(Assets::ReadJson(fmt::format("rigs/{}.json", name)));
  return rig;
}

std::shared_ptr<const RigData> RigData::Read(const Json& json, const SpriteFinder& findSprite) {
  const auto rig = std::make_shared<RigData>();
  Reader reader(*rig, findSprite);
  for (const auto& [name, bone] : json["bones"].Members()) reader.ReadBone(name, bone);
  for (const auto& [name, slot] : json["slots"].Members()) reader.ReadSlot(name, slot);
  for (const auto& [name, skin] : json["skins"].Members()) reader.ReadSkin(name, skin);
  for (const auto& [name, clip] : json["clips"].Members()) reader.ReadClip(name, clip);
  return rig;
}

std::optional<size_t> RigData::FindBone(std::string_view name) const { return IndexOf(bones, name, &Bone::name); }

std::optional<size_t> RigData::FindSlot(std::string_view name) const { return IndexOf(slots, name, &Slot::name); }

const RigData::Clip* RigData::FindClip(std::string_view name) const {
  const auto found = clips.find(name);
  return found == clips.end() ? nullptr : &found->second;
}

}  // namespace pelmora
