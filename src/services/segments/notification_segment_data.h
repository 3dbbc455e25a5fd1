#pragma once

#include "engine/data/record.h"
#include "services/segments/segment_section.h"

namespace pelmora {

// The section for the come-back notification.
struct NotificationSegmentData final : SegmentSection<NotificationSegmentData> {
  struct NotificationConfig {
    bool isActive = false;
    // Both the delay and the repeat interval.
    int comeBackSeconds = 0;

    PELMORA_RECORD(isActive, comeBackSeconds)
  };

  static constexpr std::string_view NOTIFICATIONS_CONFIG = "notifications_config";

  NotificationSegmentData() : SegmentSection(NOTIFICATIONS_CONFIG) {}

  std::shared_ptr<NotificationConfig> config = std::make_shared<NotificationConfig>();
};

}  // namespace pelmora
