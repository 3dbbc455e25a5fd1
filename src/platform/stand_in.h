#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/data/json.h"
#include "platform/service.h"

namespace pelmora {

// The base of every local stand-in for an outside service. It answers in a later frame and in order of request, keeps
// its state apart from the player's saves, and can be scripted by name.
class StandIn : public Object {
 public:
  using Words = std::vector<std::string>;

  // Sets how the coming requests end, one outcome each, the last of them for good: "ok", "error", "cancel",
  // "silence" or "random", each optionally after "delay SECONDS". `target` is a stand-in's name, or that and one kind
  // of request, as in "analytics.log". Throws one clear line at an unknown name or word.
  static void Script(std::string_view target, const Words& words);

  // Where all stand-ins keep their files, inside the data folder.
  static std::filesystem::path Folder();

 protected:
  // While the device is unreachable, every request that needs the network ends in an error.
  enum class Needs { Nothing, Network };

  // How one request is to end.
  struct Plan {
    Outcome outcome = Outcome::Ok;
    double delay = 0;
    bool isSilent = false;
    bool isRandom = false;
  };

  StandIn(std::string name, Needs needs);

  // Runs `respond` with the next scripted outcome, in real time. Do the request's work in there, if the outcome is Ok.
  void Answer(std::string_view request, Callback<Outcome> respond);
  // Its two halves, for a call that returns at once and for a notice that no script should touch.
  Plan TakePlan(std::string_view request);
  // Whether a script names this kind of request itself.
  bool HasScript(std::string_view request) const { return scripts.contains(request); }
  void Later(Action action, double delay = 0);

  // One JSON document that survives a restart; null at first.
  Json LoadState() const;
  void SaveState(const Json& state) const;

  // For script words of the stand-in's own, such as "off". True if it understood them.
  virtual bool Obey(const Words& /*words*/) { return false; }

 private:
  static std::deque<Plan> ParsePlans(const Words& words);
  static Plan DrawPlan();
  std::filesystem::path StateFile() const { return Folder() / (name + ".json"); }
  void RunOldest();

  std::string name;
  Needs needs;
  // By kind of request; the empty kind stands for all others.
  std::map<std::string, std::deque<Plan>, std::less<>> scripts;
  std::deque<Action> waiting;
  double lastDueTime = 0;
};

}  // namespace pelmora
