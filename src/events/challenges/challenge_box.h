#pragma once

#include "events/challenges/challenge_base.h"
#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class Label;

// What the popups of the challenges share: their ways out, the season's countdown and a quick fade as they close.
class ChallengeBox : public BaseBox {
 public:
  struct Frame {
    BoxFrame box;
    std::vector<Ref<Button>> closeButtons;
    Ref<Label> timeLeftTxt{};
  };

  ChallengeBox(Frame frame, ChallengeType type) : BaseBox(frame.box), frame(std::move(frame)), type(type) {}

  void Show() override;

 protected:
  void Init() override;
  void DoClose() override;

  ChallengeBase& Challenge() const;
  // Of the count that the player last saw.
  StepProgress SeenProgress() const { return Challenge().ProgressOf(Challenge().data.RememberCurrentNumItem()); }

 private:
  void OnFrame() override;

  Frame frame;
  ChallengeType type;
  TweenHandle fadeOut;
};

}  // namespace pelmora
