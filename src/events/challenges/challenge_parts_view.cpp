/*
 * Builds the challenges' shared visuals from skin widgets: the home screen's event button, the
 * stage with its floating art, and the how-to popup. BuildEventButton returns its parts as Links,
 * through which ChallengeViewBase drives them later. BuildHowTo lays out its rows with
 * MakeHowToStep, which uses MakeEventStage and MakeFloatingArt in turn.
 */
#include "events/challenges/challenge_parts_view.h"

#include "engine/graphics/rect_mask.h"
#include "home/chests/start_chest_effect.h"
#include "shell/effects/bursts.h"
#include "shell/popups/box_view.h"

namespace pelmora {
namespace {

// The picture stands on one side and the words on the other.
Node& MakeHowToStep(Node& parent, const HowToStep& step, float y, float side, skin::Tone tone) {
  Node& row = parent.AddChild("step", {.at = {0, y}, .size = {960, 280}});
  // With side -1 the stage stands at x -270 and the text at 220; side 1 mirrors both.
  Node& stage = MakeEventStage(row, {.at = {side * 270, 0}, .size = {400, 260}}, tone);
  // The outer pictures are icons[0] and icons[2], tilted by opposite angles. The main one,
  // icons[1], is added after them, larger and floating.
  skin::Icon(stage, "left", {.at = {-115, -20}, .size = 130, .sprite = step.icons[0]}).GetNode().SetRotation(12);
  skin::Icon(stage, "right", {.at = {115, -20}, .size = 130, .sprite = step.icons[2]}).GetNode().SetRotation(-12);
  MakeFloatingArt(stage, {.at = {0, 10}, .size = 180, .sprite = step.icons[1]});
  skin::Body(row, "text",
             {.at = {-side * 220, 0}, .size = {500, 250}, .key = step.key, .on = skin::On::Dark, .fontSize = 54});
  return row;
}

}  // namespace

ChallengeViewBase::Links BuildEventButton(Node& root, const EventButtonOptions& options) {
  // The button stands at the top, its count-down pill under it and the step bar under that.
  constexpr float kButtonY = 46;
  root.SetSize({170, 250});
  Button& button =
      skin::SideIcon(root, "challengeBtn", {.at = {0, kButtonY}, .tone = options.tone, .icon = options.icon});
  // The same icon node is returned as iconAnim, so it is both the target of the flying items and
  // what gets punched when they land.
  Node& icon = skin::IconOf(button).GetNode();
  icon.Add<skin::Wiggle>(7.0f, 4.5f);
  // Never an empty bar with no words under it: that reads as unfinished. Its words stand taller than the track, so
  // that they read on a phone.
  const skin::BarParts bar =
      skin::Bar(root, "progess", {.at = {0, -98}, .size = {170, 54}, .tone = options.tone, .fontSize = 46});
  return {
      .iconObj = root,
      .posStarSpawn = root.AddChild("posStarSpawn", {.at = {230, kButtonY}}),
      .iconAnim = icon,
      .starClaim = MakeStartChestEffect(root.AddChild("effects", {.at = {0, kButtonY}}), options.icon),
      .progessTxt = bar.label,
      .progessImg = bar.fill,
      .challengeBtn = button,
      .timeLeftTxt = skin::LabelOf(button),
  };
}

Node& MakeEventStage(Node& parent, const Place& place, skin::Tone tone) {
  Node& stage = skin::Card(parent, "stage", {place.at, place.size, place.anchor, tone}).GetNode();
  // A layer of its own, inset from the plate's edges, so that the mask clips the light alone.
  Node& light = stage.AddChild("light").Stretch({14, 14, 14, 24});
  light.Add<RectMask>();
  // The rays are wider than the plate, 520 for a stage of 400, so their ends fall outside the mask
  // and stay hidden while they turn.
  skin::Sunburst(light, "rays", {.size = place.size.x * 1.3f, .tint = kWhite.WithAlpha(0.55f)});
  skin::Glow(light, "glow", {.size = place.size.y * 1.4f});
  // Added to the stage and not to the light, so the mask doesn't cut the glints off.
  bursts::Mix(stage, "twinkles", {}, {bursts::Twinkles(place.size * 0.9f, 4)});
  return stage;
}

Node& MakeFloatingArt(Node& parent, const skin::IconOptions& options, float tilt) {
  // Art of size 180 gets 1.8 + 0.72 = 2.52 for its bob, and art of size 130 gets 2.32.
  constexpr float kPeriodPerUnit = 0.004f;
  Node& art = skin::Icon(parent, "art", options).GetNode().SetRotation(tilt);
  // Pictures of different sizes drift out of step.
  art.Add<skin::Bob>(Vec2(0, 8), 1.8f + options.size * kPeriodPerUnit);
  return art;
}

HowToParts BuildHowTo(Node& root, const std::string& titleKey, skin::Tone tone, const std::array<HowToStep, 3>& steps) {
  constexpr float kTop = 470;
  constexpr float kPitch = 370;
  const skin::PopupParts popup = skin::OpenPopup(AsPopupRoot(root));
  popup.shade.SetAlpha(0.93f);
  Node& page = popup.content;
  skin::Ribbon(page, "title", {.at = {0, 760}, .tone = tone, .key = titleKey});

  std::array<Ref<Node>, 3> rows;
  std::array<Ref<Image>, 2> arrows;
  for (size_t i = 0; i < rows.size(); ++i) {
    // The three rows stand at y 470, 100 and -270.
    const float y = kTop - kPitch * static_cast<float>(i);
    // Pictures go left, right, left, so the steps read as a zigzag.
    const float side = i % 2 == 0 ? -1 : 1;
    rows[i] = MakeHowToStep(page, steps[i], y, side, tone);
    // There is one arrow fewer than rows. Leaving here after the last row also keeps the index
    // inside arrows.
    if (i == arrows.size()) break;
    // Halfway to the next row, at y 285 and -85. The turn below changes sign with the side, 40 and
    // then -40, to follow the zigzag.
    arrows[i] = skin::Icon(page, "arrow", {.at = {0, y - kPitch / 2}, .size = 96, .sprite = "icon/arrow_down"});
    arrows[i]->GetNode().SetRotation(-side * 40);
  }
  Label& hint = skin::Heading(page, "continueTxt", {.at = {0, -740}, .key = "s_tap_to_go_on", .on = skin::On::Dark});
  hint.GetNode().Add<skin::Pulse>();
  return {popup, skin::TapArea(page, "continueBtn"), rows, arrows, hint};
}

}  // namespace pelmora
