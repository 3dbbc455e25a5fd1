#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/ease.h"

namespace pelmora {

class Json;

// The bones, slots, skins and clips of a rig, shared by all its copies. A rig file looks like this:
//
//   {
//     "bones": {"body": {}, "lid": {"parent": "body", "at": [0, 40], "turn": 0, "scale": 1}},
//     "slots": {
//       "glow": {"sprite": "fx/glow", "size": 600, "color": "#FFE680", "alpha": 0, "additive": true},
//       "body": {"sprite": "icon/chest_base_wood"},
//       "top": {"bone": "lid", "sprite": "icon/chest_lid_wood", "at": [0, -40]}
//     },
//     "skins": {"red": {"body": "icon/chest_base_red", "top": "icon/chest_lid_red"}},
//     "clips": {
//       "open": {
//         "length": 1.5,
//         "body.scale": [[0, 1], [0.2, [1.2, 0.8]], [0.5, 1, "OutBack"]],
//         "lid.turn": [[0.2, 0], [0.5, 35, "OutBack"]],
//         "glow.alpha": [[0.2, 0], [0.4, 1]]
//       },
//       "opened": {"lid.turn": 35, "glow.alpha": 1}
//     }
//   }
//
// Everything may be left out. Lengths are in the node's units from its pivot, y points up, turns are degrees
// counter-clockwise, and a scale is one number or two.
// - A bone comes after its parent.
// - Slots are drawn in the order written. One with no "bone" hangs on the bone of its own name, which is made if there
//   is none. Its picture is centred on "at", takes "turn" and "scale" too, and has the sprite's own size unless "size"
//   gives [width, height] or just the width.
// - A skin gives slots other sprites; "" hides one.
// - A clip has a channel for each thing that it changes. For a bone, "move", "x", "y" and "turn" are added to its
//   set-up and "scale" multiplies it; for a slot, "alpha", "color" and "sprite" replace it. What no playing clip
//   changes stands as it was set up.
// - A channel is one constant value or a list of keys, [seconds, value, ease]. The ease leads into its key: a name from
//   `Ease`, or "Step"; it is "InOutSine" unless given. A clip ends at its last key unless it has a "length".
struct RigData {
  using SpriteFinder = std::function<Sprite(std::string_view name)>;

  struct Transform {
    Vec2 at;
    float turn = 0;
    Vec2 scale{1, 1};

    Affine ToAffine() const { return Affine::Of(at, turn, scale); }
  };

  struct Bone {
    std::string name;
    std::optional<size_t> parent;
    Transform setup;
  };

  struct Slot {
    std::string name;
    size_t bone = 0;
    Sprite sprite;
    Transform offset;
    // 0 where the sprite decides.
    Vec2 size;
    Color color;
    bool isAdditive = false;
  };

  enum class Property { Move, X, Y, Turn, Scale, Alpha, Color, Sprite };

  // Holds its value in whichever field suits the property; a single number fills both halves of `value`.
  struct Key {
    float time = 0;
    Vec2 value;
    Color color;
    Sprite sprite;
    // None for a step.
    std::optional<Ease> ease = Ease::InOutSine;
  };

  struct Channel {
    Property property = Property::Move;
    // A bone or a slot, as the property says.
    size_t target = 0;
    std::vector<Key> keys;

    Key At(float time) const;
  };

  struct Clip {
    float length = 0;
    std::vector<Channel> channels;
  };

  using Skin = std::map<size_t, Sprite>;

  // Reads "rigs/<name>.json" once. A missing or broken file gives a rig with nothing in it.
  static std::shared_ptr<const RigData> Load(std::string_view name);
  // Without a finder, sprite names are those of the built sprites. What makes no sense is logged and left out.
  static std::shared_ptr<const RigData> Read(const Json& json, const SpriteFinder& findSprite = {});

  std::optional<size_t> FindBone(std::string_view name) const;
  std::optional<size_t> FindSlot(std::string_view name) const;
  const Clip* FindClip(std::string_view name) const;

  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::map<std::string, Skin, std::less<>> skins;
  std::map<std::string, Clip, std::less<>> clips;
};

}  // namespace pelmora
