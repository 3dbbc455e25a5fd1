#pragma once

#include "engine/core/callback.h"

namespace pelmora {

// The place for the store's own review sheet. No supported store has one, so nothing shows and nothing fails.
class ReviewInAppController {
 public:
  static void ShowReview(const Action& /*actionErorr*/) {}
};

}  // namespace pelmora
