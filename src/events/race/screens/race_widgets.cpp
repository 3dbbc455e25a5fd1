#include "events/race/screens/race_widgets.h"

#include <array>

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "events/race/race_space_challenge.h"
#include "events/race/screens/space_race_challenge_box.h"
#include "foundation/audio/music_manager.h"
#include "foundation/localisation/localize.h"
#include "home/online_player.h"
#include "platform/reachability/reachability.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/game_controller.h"
#include "skin/palette.h"

namespace pelmora {

TypeChest ChestOfRank(int rank) {
  constexpr std::array kChests{TypeChest::RaceSpaceRank_1, TypeChest::RaceSpaceRank_2, TypeChest::RaceSpaceRank_3};
  return kChests.at(rank);
}

std::string MedalOfRank(int rank) {
  constexpr std::array kTones{skin::Tone::Orange, skin::Tone::Grey, skin::Tone::Red, skin::Tone::Blue};
  return skin::Toned("ui/badge", kTones.at(rank));
}

void ShowNameAndFlag(const MemberRace& member, Label& nameMemberTxt, Image& flag) {
  nameMemberTxt.SetText(member.isMe ? Localize("s_me") : member.NameMember());
  const std::string link = member.LinkFlag();
  flag.SetActive(!link.empty());
  if (link.empty()) return;
  OnlinePlayer::Get().downloadPicture(link, false,
                                      {&flag, [&flag](const Sprite& picture) { flag.SetSprite(picture); }});
}

void ShowNoticeAt(const Button& button, std::string_view key) {
  GameController::ThisRun().moneyEffectController->SpawnEffectText_FlyUp(button.GetNode().WorldPosition(),
                                                                         Localize(key));
}

void JoinRaceFrom(BaseBox& box, Button& joinRaceBtn) {
  if (!Reachability::Get().IsReachable()) return ShowNoticeAt(joinRaceBtn, "s_no_internet");

  const auto onJoined = [&box] {
    box.Close();
    SpaceRaceChallengeBox& race = SpaceRaceChallengeBox::Setup(false);
    race.InitRaceMemeber();
    race.Show();
    PlaySound("rocket");
  };
  const auto onFailed = [&joinRaceBtn] { ShowNoticeAt(joinRaceBtn, "s_join_race_fail"); };
  RaceSpaceChallenge::Get().StartRace({&box, onJoined}, {&joinRaceBtn, onFailed});
}

}  // namespace pelmora
