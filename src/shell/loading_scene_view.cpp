/*
 * Registers LoadingScene with a builder that makes one root node and puts the GameController
 * component on it.
 */
#include "engine/scene/scenes.h"
#include "shell/game_controller.h"

namespace pelmora {
namespace {

void BuildRoot() {
  Node& root = Node::MakeRoot("GameController");
  [[maybe_unused]] GameController& game = root.Add<GameController>();
}

const RegisteredScene kScene("LoadingScene", BuildRoot);

}  // namespace
}  // namespace pelmora
