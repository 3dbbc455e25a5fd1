#pragma once

#include <string>
#include <vector>

#include "services/segments/ads_segment_data.h"
#include "services/segments/challenge_segemt_data.h"
#include "services/segments/core_game_data.h"
#include "services/segments/notification_segment_data.h"
#include "services/segments/revive_data.h"
#include "services/segments/sale_segemnt_data.h"
#include "services/segments/sale_video_data.h"
#include "services/segments/skill_user_segemnt_data.h"
#include "services/segments/story_segment_data.h"
#include "services/segments/sugget_buy_item_segment_data.h"
#include "services/segments/sugget_buyer_in_game_segment_data.h"

namespace pelmora {

// All the tuning for one group of players.
struct SegmentData {
  // From an object with "nameSegment" and each section's record under its remote key.
  explicit SegmentData(const Json& builtIn);

  // Replaces each section for which the remote configuration has a record.
  void Init(const SegmentData& defaultSegment, int index);
  // Logs each section's key and record.
  void ToJsonConfig() const;
  std::vector<const BaseDataSegemnt*> Sections() const;

  std::string nameSegment;
  CoreGameData coreGameData;
  ReviveData reviveData;
  AdsSegmentData adsData;
  SaleSegemntData saleData;
  SaleVideoData saleVideoData;
  ChallengeSegemtData challengeData;
  SkillUserSegemntData skillUserData;
  NotificationSegmentData notificationData;
  StorySegmentData storySegmentData;
  SuggetBuyerInGameSegmentData suggetBuyerInGameSegmentData;
  SuggetBuyItemSegmentData suggetBuyItemSegmentData;
};

}  // namespace pelmora
