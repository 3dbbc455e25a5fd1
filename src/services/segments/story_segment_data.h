#pragma once

#include "engine/data/record.h"
#include "services/segments/segment_section.h"

namespace pelmora {

// The section for the story.
struct StorySegmentData final : SegmentSection<StorySegmentData> {
  struct StoryConfig {
    // For the chest of a finished story.
    bool is_video_x_reward = false;
    int num_x_reward = 0;
    bool is_come_home_when_can_build = false;

    PELMORA_RECORD(is_video_x_reward, num_x_reward, is_come_home_when_can_build)
  };

  static constexpr std::string_view STORY_CONFIG = "story_config";

  StorySegmentData() : SegmentSection(STORY_CONFIG) {}

  std::shared_ptr<StoryConfig> config = std::make_shared<StoryConfig>();
};

}  // namespace pelmora
