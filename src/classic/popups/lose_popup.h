#pragma once

#include "engine/data/enum_names.h"
#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora {
class Label;
}

namespace pelmora::classic {

class KQUIButton;
class KQUIView;

// The lose popup of the game screen: go on for a video or for coins, or else restart or go home.
class LosePopup2 : public Component {
 public:
  PELMORA_NESTED_ENUM(REWARD_ACTION, REVIVE, CLOSE);

  struct Links {
    Link<KQUIView> popupReward;
    Link<KQUIButton> btnContinue_Video;
    Link<KQUIButton> btnContinue_Coin;
    Link<KQUIButton> btnNoThanks;
    Link<KQUIView> popupAction;
    Link<KQUIButton> btnRestart;
    Link<KQUIButton> btnHome;
    Link<Label> txtCleanAllBoxs;
    Link<Node> lockGroup;
  };

  // This run's, once one is made.
  static Ref<LosePopup2> Instance() { return ThisRun().instance; }

  explicit LosePopup2(const Links& ui) : ui(ui) {}

  void ShowLosePopup(int level, bool isRevive);
  void TouchContinue_Video();
  void TouchContinue_Coin();
  void TouchNoThank();
  void TouchRestart();
  void TouchHome();

 private:
  struct Run {
    Ref<LosePopup2> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override;
  Routine OfferSequence();
  Routine ActionSequence();
  void PopupRewardHidden();
  void ReviveLevel();

  Links ui;
  REWARD_ACTION rewardAction = REWARD_ACTION::CLOSE;
  int level = 0;
  bool isRevive = false;
};

// The older lose popup: one revive for a video, replay, or back to the menu. It stands ready; nothing opens it.
class LosePopup : public Component {
 public:
  PELMORA_NESTED_ENUM(LOSE_TYPE_ACTION, REVIVE, RESTART, CLOSE);

  struct Links {
    Link<KQUIView> popup;
    Link<KQUIButton> btnRevive;
    Link<KQUIButton> btnReplay;
    Link<KQUIButton> btnClose;
    Link<Label> txtLevel;
    Link<Node> lockGroup;
  };

  // This run's, once one is made.
  static Ref<LosePopup> Instance() { return ThisRun().instance; }

  explicit LosePopup(const Links& ui) : ui(ui) {}

  void ShowLosePopup(int level, bool isRevive);
  void TouchRevive();
  void TouchReplay();
  void TouchClose();

 private:
  struct Run {
    Ref<LosePopup> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override;
  void Hidden();
  void CloseNow();

  Links ui;
  LOSE_TYPE_ACTION typeAction = LOSE_TYPE_ACTION::CLOSE;
  int level = 0;
  bool isRevive = false;
};

}  // namespace pelmora::classic
