#pragma once

#include <string>
#include <utility>

#include "skin/pictures.h"

namespace pelmora {

// A sheet of one colour that fills its parent and keeps taps from whatever lies beneath.
inline Image& Cover(Node& parent, std::string name, Color color) {
  auto& cover = skin::Group(parent, std::move(name)).Add<Image>(Sprite(), color);
  cover.SetTakesTaps(true);
  return cover;
}

}  // namespace pelmora
