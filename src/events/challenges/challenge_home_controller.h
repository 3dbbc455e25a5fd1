#pragma once

#include <vector>

#include "events/challenges/challenge_view_base.h"

namespace pelmora {

// Binds each of the home screen's event buttons to its challenge.
class ChallengeHomeController : public Component {
 public:
  // Before the challenges start their home visit.
  void Init() const {
    for (const auto& view : challegensView) view->BindHomeSetup();
  }

  // The home scene's view fills this.
  std::vector<Ref<ChallengeViewBase>> challegensView;
};

}  // namespace pelmora
