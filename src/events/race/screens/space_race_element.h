#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class Image;
class InfoChestController;
class Label;
class MemberRace;
class SpaceRaceChallengeBox;

// One member's lane in the race popup. The player's lane opens the chest when its ship has landed.
class SpaceRaceElement : public Component {
 public:
  struct RewardUI {
    Link<Image> rewardIcon;
    Link<Label> rankTxt;
    Link<Image> farmeRank;
  };
  struct Ship {
    Link<Label> levelPassTxt;
    Link<Node> shipBody;
  };
  struct Links {
    RewardUI rewardsUI;
    Ship ships;
    Link<Label> nameMemberTxt;
    Link<Image> flag;
    // The start and the goal, beside the ship.
    Link<Node> posLeft;
    Link<Node> posRight;
    Link<Node> fxFinish;
    Link<InfoChestController> infoChestController;
  };

  SpaceRaceElement(int id, const Links& ui) : ID(id), ui(ui) {}

  void InitState(int rank, MemberRace& member, SpaceRaceChallengeBox& popup);
  bool IsFlying() const { return flight.IsPlaying(); }

  // Its member's.
  const int ID;

 private:
  void OnEnable() override;
  void ShowPlace(int rank) const;
  void ShowShip(int rank, MemberRace& member);
  float ShipX(int levels) const;
  void OnFinishRace(int rank);
  void OpenChest(int rank) const;

  Links ui;
  Ref<SpaceRaceChallengeBox> box;
  TweenHandle flight;
};

}  // namespace pelmora
