#include "events/weekday/diamod_challenge.h"

#include "events/weekday/diamod_challenge_box.h"
#include "foundation/util/keys/string_helper.h"

namespace pelmora {

DiamodChallenge::DiamodChallenge()
    : CoinChallenge(ChallengeType::DiamodChallenge, Reason::diamod_challenge, Weekday::Wednesday,
                    StringHelper::IS_OPENED_TUT_DIAMOD_CHALLENGE) {}

void DiamodChallenge::OpenBox(bool isSuggetHome) { DiamodChallengeBox::Setup(isSuggetHome).Show(); }

TypeChest DiamodChallenge::ChestOfStep(int step) const {
  switch (step) {
    case 1: return TypeChest::DiamodChest_2;
    case 2: return TypeChest::DiamodChest_3;
    default: return TypeChest::DiamodChest_1;
  }
}

}  // namespace pelmora
