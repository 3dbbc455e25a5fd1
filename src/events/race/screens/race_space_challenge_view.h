#pragma once

#include "events/challenges/challenge_view_base.h"

namespace pelmora {

// The race's button on the home screen, with the player's place and way so far.
class RaceSpaceChallengeView final : public ChallengeViewBase {
 public:
  RaceSpaceChallengeView(const Links& ui, Node& rankMeObj, Label& rankMeTxt);

  void Init() override;
  // The bar shows levels, not steps.
  void OnOpenBoxDone() override {}
  void ResetRace();

 private:
  void ShowProgess() override;
  void OnClickOpenBox() override;
  void ShowNewLevels();
  void ShowLevelsText(int levels) const;

  Ref<Node> rankMeObj;
  Ref<Label> rankMeTxt;
};

RaceSpaceChallengeView& MakeRaceButton(Node& sideColumn);

}  // namespace pelmora
