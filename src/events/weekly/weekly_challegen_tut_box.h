/*
 * Declares the egg track's how-to popup. Setup obtains the box and sets its closing flag but does
 * not show it, so callers follow it with Show().
 */
#pragma once

#include "events/challenges/challenge_box.h"
#include "foundation/util/keys/path_popups.h"

namespace pelmora {

// Explains the egg track.
class WeeklyChallegenTutBox : public ChallengeBox {
 public:
  explicit WeeklyChallegenTutBox(Frame frame) : ChallengeBox(std::move(frame), ChallengeType::WeeklyChallenge) {}

  static WeeklyChallegenTutBox& Setup(bool isPostEventPopupClose) {
    auto& box = ObtainBox<WeeklyChallegenTutBox>(PathPopups::WEEKLY_CHALLEGEN_TUT_BOX);
    box.isPostEventPopupClose = isPostEventPopupClose;
    return box;
  }
};

}  // namespace pelmora
