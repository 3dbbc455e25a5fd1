#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "events/iq/combo_data.h"

namespace pelmora {

class ScoreIQView;

// The IQ score of a level. Every match adds to it, and matches in quick succession climb a chain of better steps.
class ScoreIQController : public Component {
 public:
  explicit ScoreIQController(Link<ScoreIQView> view);

  void Init();
  // On every match.
  void AddScore();
  // None while no chain runs.
  const ComboData* GetCurrentComboData() const;
  void ResetCombo();

  int CurrentIQScore() const { return currentIQScore; }

  // For levels played in waves. The first keeps only the last match and gives its score; the second keeps only the
  // oldest entry and gives the sum of the others.
  int InitStateScorePassWave();
  int InitStateScoreReplayWave();

 private:
  static constexpr int kNoCombo = -1;

  void OnFrame() override;

  Ref<ScoreIQView> view;
  std::vector<ComboData> comboData;
  AudioSource comboAudioSource;

  int currentIQScore = 0;
  std::vector<DataScore> dataScore;
  // The scores of the matches, after a leading 0.
  std::vector<int> scoreRemeber{0};
  int currentIndexCombo = kNoCombo;
  // The seconds of play so far, and those left for the next match.
  float timerScore = 0;
  float timmerCombo = 0;
};

}  // namespace pelmora
