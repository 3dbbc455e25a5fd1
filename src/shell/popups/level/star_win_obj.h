#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace pelmora {

// One star of the win popup.
class StarWinObj : public Component {
 public:
  // Each of the three sounds a little higher than the last.
  StarWinObj(Link<Node> star, Link<Node> starFX, float pitch) : star(star), starFX(starFX), pitch(pitch) {}

  void Init();
  void ShowStar(Action showDone = {});

 private:
  Ref<Node> star;
  // Holds the star and its particles.
  Ref<Node> starFX;
  float pitch;
  AudioSource source;
};

}  // namespace pelmora
