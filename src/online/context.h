#pragma once

namespace pelmora {

// Facts that the online layer shares with the rest of the game.
class Context {
 public:
  // The last level of the campaign.
  static constexpr int MAX_LEVEL = 242;
};

}  // namespace pelmora
