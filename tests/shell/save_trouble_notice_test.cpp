/*
 * Makes the disk fail in two ways while the game runs, full for a time or unwritable from the
 * start, and checks the notice that the player gets on the home screen. The saved preferences both
 * cause the trouble and report it through Prefs::Trouble().
 */
#include "engine/storage/prefs.h"
#include "support/game_test.h"

namespace pelmora {
namespace {

using SavesNotKept = GameTest;

// The player hears it once in a run, on the home screen, with the cause; the saves go on trying.
TEST_F(SavesNotKept, AreToldOnceAtHomeWithTheCause) {
  // The disk has room again before the box is awaited, so a short failure is still told. The
  // second failure, with coin 502, falls in the same run and must bring no second box.
  Play(R"(include home/_settled_player.play
          pref CURRENT_LEVEL int 3
          start
          until scene HomeScene
          wait 3
          disk full
          pref coin int 501
          wait 1
          disk room
          until visible ConfirmBox
          expect text ConfirmBox/titleText Progress not saved
          expect text ConfirmBox/messegerText The device's storage is full, so your progress cannot be saved. Free some space and it will be saved again.
          tap ConfirmBox/yesBtn
          until hidden ConfirmBox
          disk full
          pref coin int 502
          wait 2
          disk room
          wait 1
          expect hidden ConfirmBox)");
  EXPECT_EQ(Prefs::Trouble(), SaveTrouble::None);
}

TEST_F(SavesNotKept, InAFolderThatCannotBeWrittenPlayGoesOnWithWhatItHolds) {
  Play(R"(include home/_settled_player.play
          pref CURRENT_LEVEL int 3
          disk unwritable
          start
          until scene HomeScene
          until visible ConfirmBox
          expect text ConfirmBox/titleText Progress not saved)");
  // The marks around the path are Unicode's left-to-right isolate and its end. They keep the path
  // in reading order inside a right-to-left sentence.
  Play(
      fmt::format("expect text ConfirmBox/messegerText Your progress cannot be saved: the game may not write in its "
                  "folder \u2066{}\u2069.",
                  dataFolder.Path().string()));
  // The level was set before the folder became unwritable, and it must still read as 3.
  EXPECT_EQ(Prefs::GetInt("CURRENT_LEVEL"), 3);
}

}  // namespace
}  // namespace pelmora
