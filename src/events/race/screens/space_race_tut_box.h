#pragma once

#include "foundation/util/keys/path_popups.h"
#include "shell/popups/base_box.h"

namespace pelmora {

// The rules of the race, in three pictures.
class SpaceRaceTutBox : public BaseBox {
 public:
  using BaseBox::BaseBox;

  static SpaceRaceTutBox& Setup() { return ObtainBox<SpaceRaceTutBox>(PathPopups::SPACE_RACE_TUT_BOX); }
};

}  // namespace pelmora
