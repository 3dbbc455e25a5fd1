/*
 * Plays one star's arrival: Init stops a running tween and hides the star, and ShowStar reveals it
 * slightly enlarged, settles it to scale 1 and sounds its note.
 */
#include "shell/popups/level/star_win_obj.h"

#include "foundation/audio/music_manager.h"

namespace pelmora {
namespace {

constexpr float kArrivalScale = 1.1f;
constexpr float kSettleTime = 0.5f;
constexpr float kVolume = 0.3f;

}  // namespace

void StarWinObj::Init() {
  star->KillTweens();
  starFX->SetActive(false);
}

void StarWinObj::ShowStar(Action showDone) {
  starFX->SetActive(true);
  star->SetScale(kArrivalScale).Tween().Scale(1, kSettleTime).Then(std::move(showDone));
  MusicManager::PlayOneShotWithPitch("star", source, pitch, kVolume);
}

}  // namespace pelmora
