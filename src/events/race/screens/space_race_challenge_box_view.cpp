#include "engine/graphics/canvas_group.h"
#include "events/race/member_race.h"
#include "events/race/screens/race_art.h"
#include "events/race/screens/space_race_challenge_box.h"
#include "events/race/screens/space_race_element.h"
#include "shell/popups/box_view.h"
#include "shell/widgets/info_chest_controller.h"

namespace pelmora {
namespace {

constexpr Vec2 kLaneSize{820, 200};
constexpr float kFirstLaneY = 280;
constexpr float kLanePitch = 216;
constexpr float kTrackY = -30;
constexpr float kStartX = -245;
constexpr float kGoalX = 135;
constexpr Vec2 kPrizeAt{325, 8};
// The least and the largest, well under the height of a lane's letters.
constexpr Vec2 kSkyGlintSizes{14, 30};

void AddTrack(Node& lane, bool isMe) {
  const Color ground = isMe ? Color::Hex(0x8FE24A, 0.3f) : Color::Hex(0xFFFFFF, 0.12f);
  skin::Picture(lane, "ground", {.sprite = "ui/rounded", .tint = ground});
  skin::Picture(lane, "track", {.at = {-70, kTrackY}, .size = {620, 110}, .sprite = "race/track"});
}

Node& AddFinishLight(Node& lane) {
  Node& light = lane.AddChild("fxFinish", {.at = {kGoalX, kTrackY}}).SetActive(false);
  skin::Sunburst(light, "rays", {.size = 300, .tint = skin::kGold});
  skin::Emitter(light, "confetti", {.size = 420, .effect = skin::Effect::Confetti});
  skin::Emitter(light, "glints", {.size = 240});
  return light;
}

// A lane stays hidden until it is given its member.
SpaceRaceElement& AddLane(Node& sky, int memberId) {
  const float y = kFirstLaneY - kLanePitch * static_cast<float>(memberId);
  Node& lane = sky.AddChild("lane" + std::to_string(memberId), {.at = {0, y}, .size = kLaneSize}).SetActive(false);
  AddTrack(lane, memberId == MemberRace::kPlayerId);
  Node& fxFinish = AddFinishLight(lane);
  Image& flag = skin::Icon(lane, "flag", {.at = {-362, 62}, .size = 52, .sprite = "flag"});
  Label& name = skin::Heading(
      lane, "nameMemberTxt",
      {.at = {-95, 62}, .size = {460, 60}, .on = skin::On::Dark, .fontSize = 42, .align = TextAlign::Left});

  Button& prizeBtn = skin::PlainButton(lane, "prizeBtn", {.at = kPrizeAt, .size = {150, 170}});
  Node& prize = skin::FaceOf(prizeBtn);
  Image& chest = skin::Icon(prize, "rewardIcon", {.at = {0, 14}, .size = 170});
  // What the last place has for a medal.
  skin::Icon(prize, "plainMedal", {.at = {0, -62}, .size = 68, .sprite = "ui/badge_purple"});
  Image& medal = skin::Icon(prize, "farmeRank", {.at = {0, -62}, .size = 68});
  Label& place = skin::Number(prize, "rankTxt", {.at = {0, -60}, .size = {64, 64}, .fontSize = 42});

  Node& ship = lane.AddChild("shipBody", {.at = {kStartX, kTrackY}});
  Label& levels =
      skin::Number(AddShip(ship, memberId), "levelPassTxt", {.at = {8, 1}, .size = {56, 56}, .fontSize = 38});

  InfoChestController& tooltip = MakeInfoChest(lane, kPrizeAt + Vec2(0, 50));
  prizeBtn.clicked.Listen({&tooltip, &InfoChestController::ShowInfo});

  const SpaceRaceElement::Links links{
      .rewardsUI = {.rewardIcon = chest, .rankTxt = place, .farmeRank = medal},
      .ships = {.levelPassTxt = levels, .shipBody = ship},
      .nameMemberTxt = name,
      .flag = flag,
      .posLeft = lane.AddChild("posLeft", {.at = {kStartX, kTrackY}}),
      .posRight = lane.AddChild("posRight", {.at = {kGoalX, kTrackY}}),
      .fxFinish = fxFinish,
      .infoChestController = tooltip,
  };
  return lane.Add<SpaceRaceElement>(memberId, links);
}

void Build(Node& root) {
  const skin::PopupParts popup =
      skin::Popup(AsPopupRoot(root), {.at = {0, 30}, .size = {1000, 1560}, .tone = kRaceTone, .key = "s_space_race"});
  Button& closeBGBtn = skin::TapArea(popup.shade.GetNode(), "closeBGBtn");
  Node& sky = skin::Picture(popup.content, "sky", {.sprite = "race/sky"}).GetNode();
  // Small points only: a glint as big as a letter, under a lane's translucent ground, reads as part of its name.
  Particles& stars = skin::Emitter(sky, "stars", {.size = 800});
  ParticleStyle twinkles = stars.Style();
  twinkles.size = {kSkyGlintSizes.x, kSkyGlintSizes.y};
  stars.SetStyle(std::move(twinkles));

  const skin::Labelled timer = skin::Timer(sky, "timeLeftText", {.at = {0, 605}, .size = {340, 70}});
  Button& tutBtn = skin::RoundButton(sky, "tutBtn", {.at = {-350, 605}, .size = 100, .icon = "icon/question"});
  Label& stateTxt = skin::Body(sky, "stateTxt", {.at = {0, 468}, .size = {760, 140}, .on = skin::On::Dark});

  std::vector<Ref<SpaceRaceElement>> lanes;
  for (int memberId = 0; memberId <= kRivalCount; ++memberId) lanes.emplace_back(AddLane(sky, memberId));

  Node& play = sky.AddChild("playCanvasG", {.at = {0, -575}});
  Button& continueBtn =
      skin::Button(play, "continueBtn", {.size = {560, 150}, .icon = "icon/play", .key = "s_space_race_continue"});
  continueBtn.GetNode().Add<skin::Pulse>(0.03f);
  Button& okBtn =
      skin::Button(sky, "okBtn", {.at = {0, -575}, .size = {560, 150}, .tone = skin::Tone::Blue, .key = "s_ok"});
  // The ways out fade in once the ships have landed.
  for (Button* button : {&okBtn, popup.closeBtn.Get()}) button->GetNode().Add<CanvasGroup>();

  SpaceRaceChallengeBox::Links links{
      .elementsRace = std::move(lanes),
      .continueBtn = continueBtn,
      .okBtn = okBtn,
      .closeBtn = popup.closeBtn,
      .closeBGBtn = closeBGBtn,
      .timeLeftText = timer.label,
      .tutBtn = tutBtn,
      .playCanvasG = play.Add<CanvasGroup>(),
      .stateTxt = stateTxt,
  };
  root.Add<SpaceRaceChallengeBox>(FrameOf(popup), std::move(links));
}

const RegisteredTemplate kTemplate(PathPopups::SPACE_RACE_CHALLENGE_BOX, Build);

}  // namespace
}  // namespace pelmora
