/*
 * Opens the settings from a script and follows three of their buttons to effects outside the
 * popup: a played sound, an opened store link and the selected language. Both the rating and the
 * language box are opened twice, so that the second opening shows what the first left behind.
 */
#include "engine/audio/audio.h"
#include "engine/system/device.h"
#include "engine/text/text_table.h"
#include "foundation/profile/use_profile.h"
#include "services/config/config.h"
#include "support/game_test.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsPopupsTest : public GameTest {
 protected:
  void SetUp() override { Play("include shell/_open_settings.play"); }
};

TEST_F(SettingsPopupsTest, TheSoundSwitchClicksOnlyAsItGoesOn) {
  int sounds = 0;
  Object listener;
  // The sound is on at the start, so the first tap turns it off in silence and the second turns it
  // on with a single click.
  Audio::Played().Listen({listener, [&sounds] { ++sounds; }});
  Play("tap soundBtn");
  EXPECT_EQ(sounds, 0);
  Play("tap soundBtn");
  EXPECT_EQ(sounds, 1);
}

TEST_F(SettingsPopupsTest, OnlyFiveStarsLeadToTheStoreAndEndTheAsking) {
  // Four stars close the dialogue without opening a link, and the game may ask again.
  Play("tap rateUsBtn\n wait 0.6\n tap btnConfirm\n wait 0.6\n tap star4\n tap btnConfirm\n until hidden DialogueRate");
  EXPECT_TRUE(UseProfile::CanShowRate());
  EXPECT_THAT(Device::OpenedUrls(), IsEmpty());

  // No star is full at the second opening, so the four chosen before were not kept.
  Play("tap rateUsBtn\n wait 0.6\n expect hidden star1/full\n tap star5\n tap btnConfirm");
  EXPECT_FALSE(UseProfile::CanShowRate());
  EXPECT_THAT(Device::OpenedUrls(), ElementsAre(Config::OPEN_LINK_RATE()));
}

TEST_F(SettingsPopupsTest, EachLanguageGoesByItsOwnNameInAnyLanguage) {
  Play(
      "tap languageBtn\n wait 0.6\n expect text Thai/languageText ไทย\n expect text German/languageText Deutsch\n"
      " tap French/flagBtn\n until hidden LanguageBox");
  EXPECT_EQ(TextTable::Language(), "French");
  Play("tap languageBtn\n wait 0.6\n expect visible French/selectedImage\n expect hidden English/selectedImage");
  // The table is now in French, and the names of the other languages must not have been translated
  // with it.
  Play(
      "expect text Thai/languageText ไทย\n expect text English/languageText English\n expect text French/languageText "
      "Français");
}

}  // namespace
}  // namespace pelmora
