#pragma once

#include <string_view>
#include <vector>

#include "foundation/profile/reward_random.h"
#include "shell/popups/base_box.h"
#include "shell/popups/rewards/type_chest.h"

namespace pelmora {

class Label;

class Button;
class ItemShowBase;
class Rig;

// Where a certain number of rewards land, in their parent's space.
struct TransGruopReward {
  std::vector<Vec2> gruopPos;
};

// A popup in which a chest drops in, bursts open and throws out rewards that its opener has already granted.
class ChestBox : public BaseBox {
 public:
  // The clips of every chest.
  static constexpr std::string_view APPEAR = "appear";
  static constexpr std::string_view IDLE_PRE_OPEN = "idle_pre_open";
  static constexpr std::string_view OPEN = "open";
  static constexpr std::string_view IDLE_OPENED = "idle_opened";

  struct Stage {
    // By `TypeChest`.
    std::vector<Ref<Rig>> chestBody;
    Template rewardTemplate;
    // Its rectangle holds the plain grid that serves when there is no layout for the number of rewards.
    Link<Node> parentReward;
    Link<Node> posStartItem;
    // The first is for one reward, the second for two, and so on.
    std::vector<TransGruopReward> gruopPosResults;
    Link<Node> openFx;
    Link<Button> tabToClaimBtn;
  };

  // Lets every reward float up, and closes.
  void OnClickTabToClaim();

 protected:
  ChestBox(const BoxFrame& frame, Stage stage) : BaseBox(frame), stage(std::move(stage)) {}

  void Init() override;
  virtual void InitState();
  virtual void PlayAnim(std::string_view nameAnim, bool isLoop, Action actionDone = {});
  virtual void OnChestAppearDone() = 0;
  virtual void OnRewardsLanded() = 0;

  void ShowChest(TypeChest type, std::vector<RewardRandom> granted);
  void OpenChest();
  // An empty chest has nothing to claim, so the label of its hint only says how to go on.
  void WordClaimHint(Label& hint) const;

  Stage stage;
  std::vector<RewardRandom> rewards;
  std::vector<Ref<ItemShowBase>> lstRewardShowing;

 private:
  Routine ShowRewards();
  std::vector<Vec2> ArrangeSlots() const;
  TweenHandle ThrowOut(const RewardRandom& reward, Vec2 slot);
  Rig& Chest() const { return *stage.chestBody.at(static_cast<size_t>(typeChest)); }

  TypeChest typeChest = TypeChest::StarChest;
  std::vector<Ref<ItemShowBase>> poolRewards;
};

}  // namespace pelmora
