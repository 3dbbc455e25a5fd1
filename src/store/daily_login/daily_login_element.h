#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "store/daily_login/daily_login_database.h"

namespace pelmora {

class Button;
class Image;
class Label;

// One day of the login calendar: still to come, ready to claim, or claimed.
class DailyLoginElement : public Component {
 public:
  static constexpr int kDaysPerWeek = 7;

  struct Links {
    Link<Node> body;
    Link<Button> claimBtn;
    Link<Label> dayTxt;
    Link<Node> firstObj;
    Link<Node> canClaimObj;
    Link<Node> claimedObj;
    // A chest day has none of these.
    Ref<Image> iconImg;
    Ref<Label> amountTxt;
    Ref<Node> unlimitedObj;
  };

  explicit DailyLoginElement(const Links& ui) : ui(ui) {}

  void Init(int index);
  void InitState() const;

  Signal<> claimed;

 private:
  void ShowReward(const RewardRandom& reward) const;
  void OnClickClaim();

  Links ui;
  DailyLoginItem data;
  int indexDay = 0;
};

}  // namespace pelmora
