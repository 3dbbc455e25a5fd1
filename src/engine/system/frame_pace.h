#pragma once

namespace pelmora {

// How often the window shows a frame. While the player is at it, at the target rate; once the screen has been left
// alone for a few seconds, only idle motion is left, which looks as smooth at a calmer rate and costs half as much.
class FramePace {
 public:
  static constexpr double kCalmingSeconds = 3;
  static constexpr int kCalmFrameRate = 30;

  // After a frame of that length, in which the player did or did not touch the game.
  void Step(double seconds, bool isTouched);
  int FrameRate(int target) const;
  // For a caller that steps at a fixed rate: whether this step should be shown, as it would be at `FrameRate`.
  bool IsFrameDue(int target);

 private:
  double untouchedSeconds = 0;
  double sinceShown = 0;
};

}  // namespace pelmora
