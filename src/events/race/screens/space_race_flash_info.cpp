/*
 * Fills the race panel with either the invitation to join or the standings, depending on whether a
 * race is running. `Init` must come first, since it stores the popup that the join button hands
 * on. `InitState` can then be repeated, and binds the member at each rank to the card at the same
 * index.
 */
#include "events/race/screens/space_race_flash_info.h"

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "events/race/race_space_challenge.h"
#include "events/race/screens/race_widgets.h"
#include "shell/popups/base_box.h"
#include "skin/palette.h"

namespace pelmora {

void SpaceRaceFlashElement::InitState(int rank, const MemberRace& member) const {
  ShowNameAndFlag(member, *ui.nameMemberTxt, *ui.flag);
  ui.farmePanelImg->SetSprite(skin::Toned("ui/plate", member.isMe ? skin::Tone::Green : skin::Tone::Purple));
  ui.rankTxt->SetText(std::to_string(rank + 1));
  ui.farmeRankImg->SetSprite(MedalOfRank(rank));
}

void SpaceRaceFlashInfo::Init(BaseBox& popup) {
  box = popup;
  // Dropping the old listener first keeps a second `Init` from making one click join twice.
  ui.joinRaceBtn->clicked.Forget(this);
  ui.joinRaceBtn->clicked.Listen({this, [this] { JoinRaceFrom(*box, *ui.joinRaceBtn); }});
}

void SpaceRaceFlashInfo::InitState() const {
  const RaceSpaceChallenge& race = RaceSpaceChallenge::Get();
  ui.content->SetActive(race.IsChallengeActive());
  ui.joinRaceObj->SetActive(!RaceSpaceChallenge::IsRacing());
  ui.rankingObj->SetActive(RaceSpaceChallenge::IsRacing());

  const RaceSpaceChallenge::Ranking& ranking = race.RankingMember();
  for (int rank = 0; rank < std::ssize(ui.elements); ++rank) {
    // With four cards and three members, ranks 0 to 2 are filled and rank 3 is hidden. The test
    // also keeps `ranking` from being read past its end.
    const bool hasMember = rank < std::ssize(ranking);
    ui.elements[rank]->SetActive(hasMember);
    if (hasMember) ui.elements[rank]->InitState(rank, *ranking[rank]);
  }
}

}  // namespace pelmora
