#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace pelmora {

struct IQPlayerBadgeData {
  std::string playerName;
  std::string linkAvatar;
  std::string linkFlag;
  int score = 0;
};

// Finds out, as a level starts, whom a win might overtake.
class IQScoreController : public Component {
 public:
  static constexpr size_t kRivals = 3;

  void Init();
  // Only online and after a login. The answer comes later.
  void GetPlayersAround();

  // The nearest players who were not behind as the level began, best first.
  const std::vector<IQPlayerBadgeData>& AroundPlayers() const { return aroundPlayers; }
  int ScoreAtStart() const { return scoreAtStart; }

 private:
  std::vector<IQPlayerBadgeData> aroundPlayers;
  int scoreAtStart = 0;
};

}  // namespace pelmora
