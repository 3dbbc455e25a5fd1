#pragma once

#include <map>
#include <vector>

#include "engine/graphics/text_style.h"
#include "engine/scene/template.h"

namespace pelmora {

// The colours of a player's name, from the top of its letters to the bottom.
struct NameColor {
  Color top;
  Color bottom;

  TextStyle AppliedTo(TextStyle style) const {
    style.color = top;
    style.bottomColor = bottom;
    return style;
  }
};

// Keeps ready-made copies of the game's bursts. They have one size on screen, whatever the camera does.
class FXController : public Component {
 public:
  enum class TypeFX {
    Combine,
    ExplosionLightning,
    DoneRequiremnent,
    ClaimStarChestHome,
    CompleteElementStory,
    MergeTile
  };

  static constexpr int kCopiesAtStart = 10;
  static constexpr NameColor nameNormalColor{kWhite, Color::Hex(0xDDEEFF)};
  static constexpr NameColor nameNormalWhiteColor{Color::Hex(0x8A5524), Color::Hex(0x6A3D16)};
  static constexpr NameColor nameVipColor{Color::Hex(0xFFF59A), Color::Hex(0xFFA81E)};

  FXController(Node& transFX, std::map<TypeFX, Template> templates)
      : transFX(transFX), templates(std::move(templates)) {}

  void Init();
  void InitFX(TypeFX type, const Template& effect, int value = kCopiesAtStart);
  // A playing copy for the caller to place with `SetWorldPosition`. It frees itself when it is over.
  Node& GetFX(TypeFX type);
  const Template& TemplateOf(TypeFX type) const { return templates.at(type); }

 private:
  Ref<Node> transFX;
  std::map<TypeFX, Template> templates;
  std::map<TypeFX, std::vector<Ref<Node>>> poolFXs;
};

}  // namespace pelmora
