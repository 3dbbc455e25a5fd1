#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/data/json.h"

namespace pelmora {

// One member of a record's JSON that holds no other, with the value that it was written with.
struct JsonLeaf {
  using Step = std::variant<std::string, size_t>;

  // As the refusals name it, such as "bootsConfig.manget.price" or "rewards[0].rewardData[0].amount".
  std::string place;
  std::vector<Step> steps;
  Json written;
};

// Every leaf of `json`, taking only the first item of each list, which stands for the others.
inline void CollectLeaves(const Json& json, std::vector<JsonLeaf>& leaves, const JsonLeaf& at = {}) {
  if (json.IsObject()) {
    for (const auto& [name, value] : json.Members()) {
      JsonLeaf member = at;
      member.place += (at.place.empty() ? "" : ".") + name;
      member.steps.emplace_back(name);
      CollectLeaves(value, leaves, member);
    }
  } else if (json.IsArray()) {
    if (json.Items().empty()) return;
    JsonLeaf item = at;
    item.place += "[0]";
    item.steps.emplace_back(size_t{0});
    CollectLeaves(json[0], leaves, item);
  } else {
    leaves.push_back(at);
    leaves.back().written = json;
  }
}

inline std::vector<JsonLeaf> LeavesOf(const Json& json) {
  std::vector<JsonLeaf> leaves;
  CollectLeaves(json, leaves);
  return leaves;
}

// `json` with the value at `steps` replaced, or added at the end of its object when it is not there.
inline Json Replaced(const Json& json, std::span<const JsonLeaf::Step> steps, const Json& value) {
  if (steps.empty()) return value;
  if (const auto* name = std::get_if<std::string>(&steps.front())) {
    Json object = Json::Object();
    for (const auto& member : json.Members()) {
      object.Set(member.name, member.name == *name ? Replaced(member.value, steps.subspan(1), value) : member.value);
    }
    if (!json.Has(*name)) object.Set(*name, Replaced(Json(), steps.subspan(1), value));
    return object;
  }
  Json array = Json::Array();
  for (size_t i = 0; i < json.Items().size(); ++i) {
    array.Add(i == std::get<size_t>(steps.front()) ? Replaced(json[i], steps.subspan(1), value) : json[i]);
  }
  return array;
}

}  // namespace pelmora
