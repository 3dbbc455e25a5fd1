#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace pelmora {

class CanvasGroup;
class Label;

// A "+N" with its icon that appears beside a chest or an event's button and slides into it.
class StartChestEffect : public Component {
 public:
  struct Links {
    Link<Node> fxStarClaim;
    Link<Label> numStarAddTxt;
    Link<CanvasGroup> canvasGruop;
  };

  explicit StartChestEffect(const Links& ui) : ui(ui) {}

  void Init();
  // From a world position, sideways to the middle of its parent.
  void ShowStar(Vec2 posStart, Vec2 posTrans, int star, Action actionStarDone);

 private:
  void Arrive(const Action& actionStarDone);

  Links ui;
  AudioSource appearStarSource;
  AudioSource comeSource;
};

// `target` is what it slides into.
StartChestEffect& MakeStartChestEffect(Node& target, std::string icon);

}  // namespace pelmora
