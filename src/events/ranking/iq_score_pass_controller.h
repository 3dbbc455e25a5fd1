#pragma once

#include <array>

#include "events/ranking/iq_score_controller.h"

namespace pelmora {

class Label;
class PlayerPortrait;

// A player's badge in the overtaking display.
struct IQScorePlayerBadge {
  void SetUI(const IQPlayerBadgeData& data) const;
  void ShowScore(int score) const;

  Link<Node> node;
  Link<Label> playerName;
  Link<PlayerPortrait> portrait;
  Link<Label> iqScore;
};

// On the win popup: the player's badge counts up and climbs past three others, to end in gold.
class IQScorePassController : public Component {
 public:
  struct Links {
    Link<Node> passBar;
    // From the best place down.
    std::array<IQScorePlayerBadge, IQScoreController::kRivals> rivals;
    IQScorePlayerBadge player;
    IQScorePlayerBadge goldBadge;
  };

  explicit IQScorePassController(const Links& ui) : ui(ui) {}

  // Plays only when three neighbours are known and the stored score has passed them all; true if it does.
  bool StartAnim(const IQScoreController& level);

 private:
  Routine Overtake(int fromScore, int toScore);

  Links ui;
};

// A hidden bar, 900 x 250.
IQScorePassController& MakeIQScorePass(Node& parent, const Place& place);

}  // namespace pelmora
