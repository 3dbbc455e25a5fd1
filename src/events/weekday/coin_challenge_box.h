#pragma once

#include "events/challenges/challenge_box.h"

namespace pelmora {

class Image;

// Introduces the coin challenge, and shows the way to its next chest.
class CoinChallengeBox : public ChallengeBox {
 public:
  struct Links {
    Link<Label> progressTxt;
    Link<Image> progressImg;
    // Covers the bar.
    Link<Node> doneChallengeObj;
  };

  CoinChallengeBox(Frame frame, const Links& ui)
      : ChallengeBox(std::move(frame), ChallengeType::CoinChallenge), ui(ui) {}

  static CoinChallengeBox& Setup(bool isPostEventPopupClose);

 private:
  void InitState();

  Links ui;
};

}  // namespace pelmora
