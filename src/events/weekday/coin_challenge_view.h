#pragma once

#include "events/challenges/challenge_view_base.h"

namespace pelmora {

// The home button of the coin challenge, which is there only on its days.
class CoinChallengeView : public ChallengeViewBase {
 public:
  explicit CoinChallengeView(const Links& ui, ChallengeType type = ChallengeType::CoinChallenge)
      : ChallengeViewBase(type, ui) {}

  void InitState() override;
};

// The home button of the diamond challenge.
class DiamodChallengeView : public CoinChallengeView {
 public:
  explicit DiamodChallengeView(const Links& ui) : CoinChallengeView(ui, ChallengeType::DiamodChallenge) {}
};

}  // namespace pelmora
