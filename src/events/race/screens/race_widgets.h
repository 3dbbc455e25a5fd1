// What the race's screens share.
#pragma once

#include <string>

#include "events/race/member_race.h"
#include "shell/popups/rewards/type_chest.h"

namespace pelmora {

class BaseBox;
class Button;
class Image;
class Label;

// Beyond 1 for a member who has flown past the goal.
constexpr float ShareOfRace(int levels) { return static_cast<float>(levels) / NumLevelPassToWinEvent; }

// Ranks count from 0. Only the paid places have a chest.
TypeChest ChestOfRank(int rank);
std::string MedalOfRank(int rank);

// The flag follows when its picture has come.
void ShowNameAndFlag(const MemberRace& member, Label& nameMemberTxt, Image& flag);
// Lets the text of a key rise from a button.
void ShowNoticeAt(const Button& button, std::string_view key);
// What a join button does. Once the race has begun, the race popup takes the place of `box`.
void JoinRaceFrom(BaseBox& box, Button& joinRaceBtn);

}  // namespace pelmora
