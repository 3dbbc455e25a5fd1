/*
 * Holds the skill table with its switch and starting level, as one record replaced whole.
 */
#pragma once

#include <vector>

#include "services/segments/segment_section.h"
#include "services/segments/skill_user_data.h"

namespace pelmora {

// The section that fits the difficulty to the player's skill.
struct SkillUserSegemntData final : SegmentSection<SkillUserSegemntData> {
  struct SkillUserConfig {
    bool isActive = false;
    int level_start = 0;
    std::vector<SkillUserData> datas;

    PELMORA_RECORD(isActive, level_start, datas)
  };

  // Names the section in both the built-in JSON and the remote configuration, so both must use the
  // same key.
  static constexpr std::string_view Skill_Config = "skill_config";

  SkillUserSegemntData() : SegmentSection(Skill_Config) {}

  std::shared_ptr<SkillUserConfig> config = std::make_shared<SkillUserConfig>();
};

}  // namespace pelmora
