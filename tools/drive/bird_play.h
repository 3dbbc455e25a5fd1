// How the driver plays a bird-pair level.
#pragma once

#include <functional>

namespace pelmora::drive {

class Player;

// Plays the open bird level to a win by taps, choosing among the birds that a player can see and reach.
// `clearTheWay` closes whatever popup stands in front of the garden.
void WinBirdLevel(Player& player, const std::function<void(Player&)>& clearTheWay);

// A bird level is in play and some bird in its garden can be tapped.
bool CanTapBird();

// Plays the open bird level to a loss by taps: it sends birds into the house and back until a bomb goes off. Fails
// when the level has no bomb.
void LoseBirdLevel(Player& player);

}  // namespace pelmora::drive
