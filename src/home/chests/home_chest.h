#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "foundation/profile/reward_random.h"
#include "services/segments/func_online_config.h"
#include "shell/popups/rewards/type_chest.h"

namespace pelmora {

class Button;
class Image;
class Label;

// What the home page's two chests share: a bar that catches up with what was won since the last visit, and an opening
// through the popup queue when that fills it.
class HomeChest : public Component {
 public:
  struct View {
    Link<Node> chestObj;
    Link<Node> chestAnim;
    Link<Image> progessImg;
    Link<Label> progessTxt;
    Link<Button> chestBtn;
  };

  explicit HomeChest(const View& view) : view(view) {}

  void Init();
  void InitState();

 protected:
  struct Rules {
    TypeChest type;
    Reason reason;
    int unlockLevel = 0;
    // The count that shows a full bar. Below 1 there is no chest.
    int requirement = 0;
    std::vector<RewardGroup> rewards;
  };

  virtual Rules ReadRules() const = 0;
  virtual bool IsFull() const = 0;
  virtual int Count() const = 0;
  // The count that the bar last showed.
  virtual int Remembered() const = 0;
  virtual void Remember() const = 0;
  // Takes the price of one opening off the count.
  virtual void Empty() const = 0;
  virtual std::string TextOf(int count) const = 0;
  virtual void ShowGain(int /*gain*/, const Action& onShown) { onShown(); }
  virtual void ShowInfo() const = 0;

 private:
  bool IsUnlocked() const;
  bool HasNews() const { return IsUnlocked() && Count() != Remembered(); }
  Routine CatchUp(int gain);
  void FillBar();
  void ShowCount(int count) const;
  float FillOf(int count) const;

  void OnClickChest();
  std::vector<RewardRandom> ClaimReward() const;
  void ActionOpenChest(const std::vector<RewardRandom>& rewards);
  void ShowOpening(const std::vector<RewardRandom>& rewards) const;

  View view;
  Rules rules{};
  Action actionOpenChest;
};

}  // namespace pelmora
