#include "platform/stand_in.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "engine/system/device.h"
#include "engine/time/routine.h"
#include "platform/reachability/reachability.h"

namespace pelmora {
namespace {

constexpr float kLongestRandomDelay = 4;

std::map<std::string, Ref<StandIn>, std::less<>> standIns;

StandIn& FindStandIn(std::string_view wanted) {
  std::vector<std::string> names;
  for (const auto& [name, standIn] : standIns) {
    if (standIn && name == wanted) return *standIn;
    names.push_back(name);
  }
  throw std::invalid_argument(fmt::format("no service is called {}; there are: {}", wanted, Join(names, ", ")));
}

}  // namespace

// The map key is this->name because the parameter of that name has already been moved from.
StandIn::StandIn(std::string name, Needs needs) : name(std::move(name)), needs(needs) { standIns[this->name] = this; }

void StandIn::Script(std::string_view target, const Words& words) {
  if (words.empty()) throw std::invalid_argument(fmt::format("no outcome was given for {}", target));
  const size_t dot = target.find('.');
  StandIn& standIn = FindStandIn(target.substr(0, dot));
  if (dot != std::string_view::npos) {
    standIn.scripts[std::string(target.substr(dot + 1))] = ParsePlans(words);
  } else if (!standIn.Obey(words)) {
    // Replaces the whole map, so plans set earlier for single kinds of request go as well.
    standIn.scripts = {{"", ParsePlans(words)}};
  }
}

std::deque<StandIn::Plan> StandIn::ParsePlans(const Words& words) {
  std::deque<Plan> plans;
  for (size_t i = 0; i < words.size(); ++i) {
    Plan& plan = plans.emplace_back();
    if (words[i] == "delay") {
      // A missing or unreadable number becomes -1, so that one check turns it away together with
      // negative ones.
      plan.delay = ++i < words.size() ? ParseDouble(words[i]).value_or(-1) : -1;
      if (plan.delay < 0) throw std::invalid_argument("delay needs a number of seconds");
      // A closing "delay 2" keeps the plan's default of Ok, while "delay 2 error" goes on to set
      // the outcome of the same plan.
      if (++i == words.size()) break;
    }
    if (words[i] == "error") {
      plan.outcome = Outcome::Error;
    } else if (words[i] == "cancel") {
      plan.outcome = Outcome::Cancel;
    } else if (words[i] == "silence") {
      plan.isSilent = true;
    } else if (words[i] == "random") {
      plan.isRandom = true;
    } else if (words[i] != "ok") {
      throw std::invalid_argument(
          fmt::format("{} is not one of ok, error, cancel, silence, random, delay SECONDS", words[i]));
    }
  }
  return plans;
}

StandIn::Plan StandIn::TakePlan(std::string_view request) {
  auto script = scripts.find(request);
  if (script == scripts.end()) script = scripts.find("");
  if (script == scripts.end()) return {};
  std::deque<Plan>& plans = script->second;
  // There is a front plan because Script refuses an empty list and the last plan is never removed.
  // "error ok" fails once and then succeeds for good.
  const Plan plan = plans.front();
  if (plans.size() > 1) plans.pop_front();
  // A random plan is drawn afresh at each request, so as the last one it keeps varying.
  return plan.isRandom ? DrawPlan() : plan;
}

// Most requests succeed, or a game would seldom get as far as the later ones.
StandIn::Plan StandIn::DrawPlan() {
  constexpr std::array kOutcomes{Outcome::Ok, Outcome::Ok, Outcome::Ok, Outcome::Ok, Outcome::Error, Outcome::Cancel};
  const Outcome outcome = kOutcomes[Random::Index(kOutcomes.size())];
  const bool isSlow = Random::Index(4) == 0;
  return {.outcome = outcome, .delay = isSlow ? Random::Range(0.f, kLongestRandomDelay) : 0};
}

void StandIn::Answer(std::string_view request, Callback<Outcome> respond) {
  const Plan plan = TakePlan(request);
  // The plan is used up, but nothing is queued, so later requests do not wait behind the silence.
  if (plan.isSilent) return;
  const auto run = [this, plan, respond = std::move(respond)] {
    // Asked when the answer is due, not when the request is made. Being cut off overrides the
    // plan, even a scripted cancel.
    const bool isCutOff = needs == Needs::Network && !Reachability::Get().IsReachable();
    respond(isCutOff ? Outcome::Error : plan.outcome);
  };
  Later({this, run}, plan.delay);
}

// A slow answer holds back those behind it, and each timer runs the oldest, so the order cannot change.
void StandIn::Later(Action action, double delay) {
  const double now = FrameTime::Elapsed(TimeKind::Real);
  // A request at 10 with a delay of 3 is due at 13. One at 11 with no delay is then due at 13 too,
  // and its timer is set for 2 seconds.
  lastDueTime = std::max(lastDueTime, now + delay);
  waiting.push_back(std::move(action));
  Routines::After(RealSeconds(lastDueTime - now), {this, &StandIn::RunOldest});
}

void StandIn::RunOldest() {
  // Taken off the queue before it runs, since the action may itself call Later.
  const Action oldest = std::move(waiting.front());
  waiting.pop_front();
  oldest();
}

std::filesystem::path StandIn::Folder() { return Device::DataFolder() / "services"; }

Json StandIn::LoadState() const {
  const std::optional<std::string> text = Files::Read(StateFile());
  if (!text) return {};
  const std::optional<Json> state = Json::Parse(*text);
  if (!state) Log::Warning("{} is damaged, so the service starts afresh", StateFile().string());
  return state.value_or(Json());
}

void StandIn::SaveState(const Json& state) const { Files::Write(StateFile(), state.Dump(true)); }

}  // namespace pelmora
