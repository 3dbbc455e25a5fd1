#pragma once

#include <array>

#include "events/challenges/challenge_box.h"

namespace pelmora {

class TutPopupElement;

// Explains the royal pass, one part after another.
class RoyalPassTutBox : public ChallengeBox {
 public:
  // Three pictures with an arrow between each two, a note, and the hint to go on.
  using Elements = std::array<Ref<TutPopupElement>, 7>;

  RoyalPassTutBox(Frame frame, const Elements& elements)
      : ChallengeBox(std::move(frame), ChallengeType::RoyalPass), tutPopupElements(elements) {}

  // Shows it too.
  static RoyalPassTutBox& Setup();

 private:
  void Init() override;
  void InitState();
  Routine ShowTuts();

  Elements tutPopupElements;
};

}  // namespace pelmora
