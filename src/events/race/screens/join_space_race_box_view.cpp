#include "events/race/race_space_challenge.h"
#include "events/race/screens/join_space_race_box.h"
#include "events/race/screens/race_art.h"
#include "events/race/screens/race_widgets.h"
#include "foundation/localisation/localize.h"
#include "shell/popups/box_view.h"

namespace pelmora {
namespace {

void AddPoster(Node& content) {
  Node& sky = skin::Picture(content, "poster",
                            {.at = {0, -250}, .size = {780, 480}, .anchor = anchor::kTop, .sprite = "race/poster"})
                  .GetNode();
  skin::Emitter(sky, "stars", {.size = 460});
  const auto launch = [&](int memberId, Vec2 at, float scale) {
    AddShip(sky.AddChild("ship", {.at = at}).SetScale(scale).SetRotation(20), memberId);
  };
  launch(1, {-230, 120}, 0.8f);
  launch(2, {190, -130}, 0.9f);
  launch(3, {-250, -60}, 0.6f);
  launch(MemberRace::kPlayerId, {10, 10}, 1.6f);
}

void AddPodium(Node& content) {
  constexpr Vec2 kSteps[] = {{0, -235}, {-220, -255}, {220, -255}};
  for (int rank = 0; rank < RaceSpaceChallenge::kPaidPlaces; ++rank) {
    const float size = rank == 0 ? 230 : 180;
    Node& chest =
        skin::Icon(content, "chest", {.at = kSteps[rank], .size = size, .sprite = ChestSprite(ChestOfRank(rank))})
            .GetNode();
    Node& medal =
        skin::Icon(chest, "medal", {.at = {0, 20}, .size = 66, .anchor = anchor::kBottom, .sprite = MedalOfRank(rank)})
            .GetNode();
    skin::Number(medal, "place", {.size = {60, 60}, .text = std::to_string(rank + 1), .fontSize = 40});
  }
}

void Build(Node& root) {
  const skin::PopupParts popup =
      skin::Popup(AsPopupRoot(root), {.at = {0, 30}, .size = {920, 1320}, .tone = kRaceTone, .key = "s_space_race"});
  AddPoster(popup.content);
  skin::Body(popup.content, "invitation",
             {.at = {0, -25}, .size = {740, 170}, .text = Localize("s_space_race_invite", NumLevelPassToWinEvent)});
  AddPodium(popup.content);
  Button& joinRaceBtn =
      skin::Button(popup.content, "joinRaceBtn",
                   {.at = {0, 90}, .size = {560, 150}, .anchor = anchor::kBottom, .key = "s_join_race"});
  joinRaceBtn.GetNode().Add<skin::Pulse>(0.03f);
  root.Add<JoinSpaceRaceBox>(FrameOf(popup),
                             JoinSpaceRaceBox::Links{.joinRaceBtn = joinRaceBtn, .closeBtn = popup.closeBtn});
}

const RegisteredTemplate kTemplate(PathPopups::JOIN_SPACE_RACE_BOX, Build);

}  // namespace
}  // namespace pelmora
