/*
 * Plays the overtaking display on the win popup. `StartAnim` decides whether the player has passed
 * all the neighbours gathered by `IQScoreController`, fills the badges and starts `Overtake`. That
 * routine counts the score up, swaps the player's badge with one rival after another, and finally
 * puts the gold badge in its place.
 */
#include "events/ranking/iq_score_pass_controller.h"

#include "engine/graphics/label.h"
#include "events/ranking/player_portrait.h"
#include "foundation/audio/music_manager.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"

namespace pelmora {
namespace {

constexpr float kCountTime = 1;
constexpr float kSwapTime = 0.25f;
constexpr float kGoldSwell = 1.2f;
// One sound for each swap, read with `at`, so the list must be at least as long as `kRivals`.
constexpr std::array kSwapSounds{"rank_up_1", "rank_up_2", "rank_up_3"};

}  // namespace

void IQScorePlayerBadge::SetUI(const IQPlayerBadgeData& data) const {
  playerName->SetText(data.playerName);
  portrait->Show(data.linkAvatar, data.linkFlag);
  ShowScore(data.score);
}

void IQScorePlayerBadge::ShowScore(int score) const { iqScore->SetText(Localize("s_iq_score", score)); }

bool IQScorePassController::StartAnim(const IQScoreController& level) {
  const std::vector<IQPlayerBadgeData>& around = level.AroundPlayers();
  const IQPlayerBadgeData own{UseProfile::NamePlayer(), UseProfile::AvatarLink(), UseProfile::FlagLink(),
                              UseProfile::IQScore()};
  // The size is tested first because `front` needs an element. The best rival stands in front, so
  // beating that score beats them all: against 130, 120 and 110, a score of 131 plays and a tie at
  // 130 does not.
  if (around.size() < ui.rivals.size() || own.score <= around.front().score) return false;

  for (size_t i = 0; i < ui.rivals.size(); ++i) ui.rivals.at(i).SetUI(around[i]);
  ui.player.SetUI(own);
  ui.player.node->SetActive(true);
  ui.goldBadge.SetUI(own);
  ui.passBar->SetActive(true);
  StartRoutine(Overtake(level.ScoreAtStart(), own.score));
  return true;
}

Routine IQScorePassController::Overtake(int fromScore, int toScore) {
  Tweens::Value(this, static_cast<float>(fromScore), static_cast<float>(toScore), kCountTime,
                [this](float score) { ui.player.ShowScore(static_cast<int>(std::lround(score))); });
  co_await Seconds(kCountTime);

  for (size_t passed = 0; passed < ui.rivals.size(); ++passed) {
    // Rivals are stored best first, so the climb takes indices 2, 1 and 0.
    const Ref<Node> rival = ui.rivals.at(ui.rivals.size() - 1 - passed).node;
    // Each badge takes the other's present position as its target, so both must be read before the
    // tweens have moved them.
    ui.player.node->Tween().Move(rival->Position(), kSwapTime);
    rival->Tween().Move(ui.player.node->Position(), kSwapTime);
    co_await Seconds(kSwapTime);
    // The wait is as long as the tween and may end just before it. Finishing the move puts the
    // player exactly on the slot, which the next rival takes as its target. The passed rival is
    // not read again.
    ui.player.node->CompleteTweens();
    PlaySound(kSwapSounds.at(passed));
  }

  // The gold badge takes the player's badge's place at the top.
  ui.player.node->SetActive(false);
  Node& gold = ui.goldBadge.node->SetActive(true);
  Sequence(this).Append(gold.Tween().Scale(kGoldSwell, 0.2f)).Interval(0.1f).Append(gold.Tween().Scale(1, 0.12f));
}

}  // namespace pelmora
