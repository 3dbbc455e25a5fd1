#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pelmora {

class BaseBox;
class Button;
class Image;
class Label;
class MemberRace;

// One member in the race panel.
class SpaceRaceFlashElement : public Component {
 public:
  struct Links {
    Link<Label> nameMemberTxt;
    Link<Label> rankTxt;
    Link<Image> farmeRankImg;
    Link<Image> flag;
    Link<Image> farmePanelImg;
  };

  explicit SpaceRaceFlashElement(const Links& ui) : ui(ui) {}

  void InitState(int rank, const MemberRace& member) const;

 private:
  Links ui;
};

// The race's panel in the popup before a level: an invitation, or the standings. It is hidden until `InitState`.
class SpaceRaceFlashInfo : public Component {
 public:
  struct Links {
    Link<Node> content;
    Link<Node> joinRaceObj;
    Link<Button> joinRaceBtn;
    Link<Node> rankingObj;
    // The leader first.
    std::vector<Ref<SpaceRaceFlashElement>> elements;
  };

  explicit SpaceRaceFlashInfo(Links ui) : ui(std::move(ui)) {}

  // `popup` holds the panel, and closes when the player joins.
  void Init(BaseBox& popup);
  void InitState() const;

 private:
  Links ui;
  Ref<BaseBox> box;
};

SpaceRaceFlashInfo& MakeSpaceRaceFlashInfo(Node& parent);

}  // namespace pelmora
