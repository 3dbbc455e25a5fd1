// The steps that point at a live event's collectibles, on the level that opens the event.
#pragma once

#include <vector>

#include "board/tutorials/tutorial_base.h"
#include "services/segments/challenge_type.h"

namespace pelmora {

class CanvasGroup;

// What they share. On a board without collectibles a step shows nothing, and stays due.
class ChallengeStep : public TutorialBase {
 public:
  struct Links {
    Link<CanvasGroup> tutObj;
    Link<Node> handTut;
  };

  ChallengeStep(ChallengeType challengeType, const Links& ui) : ui(ui), challengeType(challengeType) {}

  void Init(TutorialFunController& owner) override;
  bool IsCanShowTut() override;
  void StartTut() override;
  bool IsCanEndTut() override { return true; }
  void OnEndTut() override;

 protected:
  // Taps the board's tutorial tiles in turn, unless overridden. It is given where the collectibles are.
  virtual void ShowHand(std::vector<Vec2> collectibles);

  Links ui;

 private:
  void SetHintInUse(bool isInUse) const;

  ChallengeType challengeType;
};

class TutorialWeeklyItem : public ChallengeStep {
 public:
  explicit TutorialWeeklyItem(const Links& ui) : ChallengeStep(ChallengeType::WeeklyChallenge, ui) {}

  void SetNameTut() override { nameTut = "tut_weekly_item_1"; }
};

// Serves other challenges too, under the same name.
class TutorialRoyalPassItem : public ChallengeStep {
 public:
  using ChallengeStep::ChallengeStep;

  void SetNameTut() override { nameTut = "tut_royal_pass_item_1"; }
};

// Its hand rests on the second coin from the left.
class TutorialCoinItem : public ChallengeStep {
 public:
  explicit TutorialCoinItem(const Links& ui) : ChallengeStep(ChallengeType::CoinChallenge, ui) {}

  void SetNameTut() override { nameTut = "tut_coin_item_1"; }

 private:
  void ShowHand(std::vector<Vec2> collectibles) override;
};

}  // namespace pelmora
