/*
 * Listens to the clips actually played to check the spacing of repeated effects and the separate
 * music and sound switches.
 */
#include "foundation/audio/music_manager.h"

#include "engine/audio/audio.h"
#include "foundation/profile/use_profile.h"
#include "support/engine_test.h"

namespace pelmora {

using MusicManagerTest = EngineTest;

TEST_F(MusicManagerTest, SpacesNamedEffectsAndFollowsTheSettings) {
  std::vector<std::string> played;
  Audio::Played().Listen({Owner::Forever(), [&](const std::string& clip, float) { played.push_back(clip); }});
  MusicManager& audio = Node::MakeRoot("audio").Add<MusicManager>();
  // The second call comes 0.1 seconds after the first and is dropped; the third, a second later,
  // plays again.
  for (const double pause : {0.1, 1.0, 0.1}) {
    audio.PlayOneShot(NameMusic::WrongMove);
    Pass(pause);
  }
  UseProfile::SetOnMusic(false);
  audio.PlayWinSound();
  PlaySound("coin");
  UseProfile::SetOnSound(false);
  PlayClickSound();
  Step();
  EXPECT_THAT(played, testing::ElementsAre("denied", "denied", "coin"));
  EXPECT_EQ(audio.coolDownLevelSource.Volume(), 0);
}

}  // namespace pelmora
