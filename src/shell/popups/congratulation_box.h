#pragma once

#include "shell/popups/base_box.h"

namespace pelmora {

// A reward box with nothing in it but its praise.
class CongratulationBox : public BaseBox {
 public:
  using BaseBox::BaseBox;

  // Does not show the box.
  static CongratulationBox& Setup(bool isSaveBox = false, Action actionOpenBoxSave = {});
};

}  // namespace pelmora
