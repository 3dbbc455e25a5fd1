/*
 * Keeps recipes under their paths and builds copies of them. `Make` first creates the root, under
 * the parent or at the top, and then hands it to `World::BuildInto`, which holds it inactive while
 * the recipe fills it.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/scene/world.h"

namespace pelmora {
namespace {

int lastId = 0;

std::map<std::string, Template, std::less<>>& Registry() {
  static std::map<std::string, Template, std::less<>> registry;
  return registry;
}

}  // namespace

Template::Template(std::string name, std::function<void(Node&)> build)
    : name(std::move(name)), build(std::move(build)), id(++lastId) {}

const Template& Template::At(std::string_view path) {
  const auto found = Registry().find(path);
  if (found == Registry().end()) throw std::logic_error("no template is registered as " + std::string(path));
  return found->second;
}

bool Template::Exists(std::string_view path) { return Registry().contains(path); }

Node& Template::Make(Node* parent) const {
  Node& root = parent ? parent->AddChild(name) : Node::MakeRoot(name);
  World::BuildInto(root, build);
  return root;
}

RegisteredTemplate::RegisteredTemplate(std::string_view path, std::function<void(Node&)> build) {
  // For `ui/Button` the name is `Button`. Without a slash `rfind` gives `npos`, which plus 1 wraps
  // to 0, so the whole path is the name.
  const std::string name(path.substr(path.rfind('/') + 1));
  if (!Registry().try_emplace(std::string(path), name, std::move(build)).second) {
    throw std::logic_error("two templates are registered as " + std::string(path));
  }
}

}  // namespace pelmora
