/*
 * Keeps a level's score and its combo chain, and tells the view what to show. A match moves the
 * chain one step up the table, adds that step's score and restarts the wait; the frame update runs
 * the wait down during play and drops the chain when it ends. Init must come before the first
 * match, because it gives the view the controller from which it reads the total.
 */
#include "events/iq/score_iq_controller.h"

#include <array>
#include <numeric>
#include <string_view>

#include "board/game_play_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/assets.h"
#include "events/iq/score_iq_view.h"
#include "foundation/audio/music_manager.h"

namespace pelmora {
namespace {

constexpr std::string_view kComboSound = "combo";

}  // namespace

ScoreIQController::ScoreIQController(Link<ScoreIQView> view)
    : view(view), comboData(FromJson<std::vector<ComboData>>(Assets::ReadJson("data/combos.json"))) {}

void ScoreIQController::Init() {
  currentIndexCombo = kNoCombo;
  currentIQScore = 0;
  dataScore.clear();
  scoreRemeber = {0};
  view->Init(*this);
  // Heard first over a match, a frame that has enough to do.
  AudioSource::ReadLengthsAhead(std::array{kComboSound});
}

void ScoreIQController::AddScore() {
  if (comboData.empty()) return;
  // From kNoCombo, which is -1, the first match lands on step 0; at the last step the chain stays
  // there. The signed size matters, since -1 would turn into a huge number against an unsigned
  // one.
  if (currentIndexCombo + 1 < std::ssize(comboData)) ++currentIndexCombo;
  const ComboData& step = *GetCurrentComboData();
  timmerCombo = step.timeSpace;
  dataScore.push_back({timerScore, step.score});
  scoreRemeber.push_back(step.score);
  // Has to precede AddCombo, which reads the total back as the target of its count.
  currentIQScore += step.score;
  view->AddCombo(step);
  MusicManager::PlayOneShotWithPitch(std::string(kComboSound), comboAudioSource, step.pitchSound);
}

const ComboData* ScoreIQController::GetCurrentComboData() const {
  return currentIndexCombo == kNoCombo ? nullptr : &comboData[currentIndexCombo];
}

void ScoreIQController::ResetCombo() {
  currentIndexCombo = kNoCombo;
  view->ResetCombo();
}

void ScoreIQController::OnFrame() {
  if (!GamePlayController::Instance()->IsPlaying()) return;
  timerScore += FrameTime::Delta();
  const ComboData* const step = GetCurrentComboData();
  if (!step) return;
  timmerCombo -= FrameTime::Delta();
  if (timmerCombo > 0) {
    // With 1.5 of 2 seconds left the bar stands at 0.75. A step with a wait of 0 fails the test
    // above, so it is never a divisor.
    view->CoolDownCombo(timmerCombo / step->timeSpace);
  } else {
    ResetCombo();
  }
}

int ScoreIQController::InitStateScorePassWave() {
  if (scoreRemeber.size() < 2) return 0;
  // The last score takes the place of the leading 0, so a later replay sum skips it: {0, 10, 20}
  // becomes {20} and gives 20.
  scoreRemeber = {scoreRemeber.back()};
  return scoreRemeber.back();
}

int ScoreIQController::InitStateScoreReplayWave() {
  // {20, 30, 40} gives 70 and leaves {20}. The first entry is never removed, so there is one to
  // step over.
  const int sum = std::accumulate(scoreRemeber.begin() + 1, scoreRemeber.end(), 0);
  scoreRemeber.resize(1);
  return sum;
}

}  // namespace pelmora
