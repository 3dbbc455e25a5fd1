// The pieces from which the challenges' buttons and popups are built.
#pragma once

#include <array>
#include <string>

#include "events/challenges/challenge_view_base.h"
#include "skin/skin.h"

namespace pelmora {

struct EventButtonOptions {
  skin::Tone tone = skin::Tone::Blue;
  std::string icon;
};
// A medal with its countdown and a bar that names its step, for the column at the side of the home screen.
ChallengeViewBase::Links BuildEventButton(Node& root, const EventButtonOptions& options);
// Where a badge sits on such a button, and its size: larger than a badge's own, since the column is drawn smaller.
constexpr Vec2 kEventBadgeAt{58, 58};
constexpr Vec2 kEventBadgeSize{72, 72};

// A coloured plate with turning light and glints, on which an event shows its art.
Node& MakeEventStage(Node& parent, const Place& place, skin::Tone tone);
// A picture that floats gently.
Node& MakeFloatingArt(Node& parent, const skin::IconOptions& options, float tilt = 0);

struct HowToStep {
  std::array<std::string, 3> icons;
  std::string key;
};
struct HowToParts {
  skin::PopupParts popup;
  Button& continueBtn;
  std::array<Ref<Node>, 3> steps;
  std::array<Ref<Image>, 2> arrows;
  Label& continueTxt;
};
// A full-screen explanation in three pictures, which a tap anywhere closes. It leaves a strip free above its foot.
HowToParts BuildHowTo(Node& root, const std::string& titleKey, skin::Tone tone, const std::array<HowToStep, 3>& steps);

}  // namespace pelmora
