/*
 * Runs the star timer: each frame of the countdown adds to the time played and grades it anew,
 * while a match can take time off again.
 */
#include "board/board_owner.h"
#include "board/game_level_manager.h"
#include "board/game_level_scene.h"

namespace pelmora {
namespace {

constexpr float kTimeBonusTime = 0.5f;

}  // namespace

void GameLevelManager::OnFrame() {
  if (!isStartCountdown) return;
  timePlayLevel = std::min(timePlayLevel + FrameTime::Delta(), timePlayRequire);
  owner->ShowTimer(TimeLeft() / timePlayRequire);
  const int grade = StarsFor(TimeLeft() * 100 / timePlayRequire);
  if (std::exchange(star, grade) != grade) gameLevelScene->ShowStars(star);
}

void GameLevelManager::GiveTimeBack(float percent) {
  // At 40 seconds played, a bonus of 10 percent aims for 30, and the target is never below 0.
  const float target = std::max(0.0f, timePlayLevel - timePlayRequire * percent / 100);
  // Two tweens at once would both write timePlayLevel, so the new one starts from where the last
  // had got to.
  timeBonus.Kill();
  timeBonus = Tweens::Value(this, timePlayLevel, target, kTimeBonusTime, [this](float time) { timePlayLevel = time; });
}

void GameLevelManager::PauseLevel(bool isPause) {
  if (isPause) {
    owner->PauseForPopup();
  } else if (owner->ResumeAfterPopup()) {
    isStartCountdown = true;
  }
}

}  // namespace pelmora
