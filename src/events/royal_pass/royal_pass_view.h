#pragma once

#include "events/challenges/challenge_view_base.h"

namespace pelmora {

// The home button of the royal pass, with a badge while a prize waits to be claimed.
class RoyalPassView : public ChallengeViewBase {
 public:
  RoyalPassView(const Links& ui, Node& notiObj) : ChallengeViewBase(ChallengeType::RoyalPass, ui), notiObj(notiObj) {}

  void Init() override;
  void InitState() override;
  void OnOpenBoxDone() override;
  void OnSeasonChanged() override;
  static bool IsHasNoti();

 private:
  void ShowProgess() override;
  void OnProgressShown() override;
  void RefreshBadge() { notiObj->SetActive(IsHasNoti()); }

  Ref<Node> notiObj;
};

}  // namespace pelmora
