#pragma once

#include "events/challenges/challenge_box.h"

namespace pelmora {

class Image;

// A part of a bar, in fill amounts.
struct RangeMinMax {
  float min = 0;
  float max = 0;
};

// Introduces the diamond challenge, and shows its chests along one bar.
class DiamodChallengeBox : public ChallengeBox {
 public:
  struct Links {
    Link<Label> progressTxt;
    Link<Image> progressImg;
    // One of each for every chest.
    std::vector<Ref<Node>> doneChestsObj;
    std::vector<RangeMinMax> rangeProgess;
  };

  DiamodChallengeBox(Frame frame, Links ui)
      : ChallengeBox(std::move(frame), ChallengeType::DiamodChallenge), ui(std::move(ui)) {}

  static DiamodChallengeBox& Setup(bool isPostEventPopupClose);

 private:
  void InitState();

  Links ui;
};

}  // namespace pelmora
