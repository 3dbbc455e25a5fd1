/*
 * Keeps a list of named hooks for each start-up phase and runs one list on request.
 */
#include "engine/system/start_up.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/core/contain.h"

namespace pelmora {
namespace {

struct Hook {
  std::string name;
  std::function<void()> code;
};

std::array<std::vector<Hook>, 3>& Hooks() {
  static std::array<std::vector<Hook>, 3> hooks;
  return hooks;
}

}  // namespace

void StartUp::Add(StartUpPhase phase, std::string name, std::function<void()> hook) {
  std::vector<Hook>& hooks = Hooks().at(static_cast<size_t>(phase));
  for (Hook& existing : hooks) {
    if (existing.name == name) {
      // The new code takes the old hook's place in the order.
      existing.code = std::move(hook);
      return;
    }
  }
  hooks.push_back({std::move(name), std::move(hook)});
}

void StartUp::Run(StartUpPhase phase) {
  // A copy, so that a hook may call `Add` without upsetting this loop; what it adds to this phase
  // waits for another `Run`.
  const std::vector<Hook> hooks = Hooks().at(static_cast<size_t>(phase));
  for (const Hook& hook : hooks) Contain(hook.name, hook.code);
}

}  // namespace pelmora
