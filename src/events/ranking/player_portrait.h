#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace pelmora {

class Image;

// A player's avatar with their flag on its corner.
class PlayerPortrait : public Component {
 public:
  PlayerPortrait(Link<Image> ava, Link<Image> flag) : ava(ava), flag(flag) {}

  // The built-in avatar and no flag, until the pictures arrive.
  void Show(const std::string& linkAvatar, const std::string& linkFlag);

 private:
  Ref<Image> ava;
  Ref<Image> flag;
  // Owns the downloads of the player on show, so that a recycled row never gets its last player's picture.
  std::unique_ptr<Object> downloads;
};

PlayerPortrait& MakePlayerPortrait(Node& parent, const Place& place);

}  // namespace pelmora
