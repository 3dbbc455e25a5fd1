// The look-ups and draws that the sections' records offer.
#include <algorithm>

#include "foundation/util/weighted_pick.h"
#include "services/segments/segment_controller.h"

namespace pelmora {
namespace {

// What the SDK is told when it asks before the game has started.
constexpr int kEarlyMinimumLevel = 2;
constexpr int kEarlyMinimumInterval = 90;

// Points at one member of a section's record, and keeps the whole record alive.
template <class Record, class Member>
std::shared_ptr<const Member> Share(const std::shared_ptr<Record>& record, const Member& member) {
  // The aliasing constructor shares ownership of the record but points at the member. A caller
  // that holds an entry can therefore go on reading the old record after InitSegemnt has put a new
  // one in config.
  return {record, &member};
}

}  // namespace

// Keeps the order of the groups but skips the empty ones, so positions may not match: three groups
// with an empty middle one give two rewards, the second from the third group.
std::vector<RewardRandom> DrawRewards(const std::vector<RewardGroup>& groups) {
  std::vector<RewardRandom> drawn;
  for (const RewardGroup& group : groups) {
    if (const std::optional<RewardRandom> reward = group.GetReward()) drawn.push_back(*reward);
  }
  return drawn;
}

// The pointer leads into this record and does not keep it alive, so copy the settings, as
// BoosterSettingsOf does, or hold the config pointer as well.
const CoreGameData::BootsData* CoreGameData::BootsConfig::GetBoot(GiftType type) const {
  switch (type) {
    case GiftType::ReturnItem: return &undo;
    case GiftType::MangetItem: return &manget;
    case GiftType::FanItem: return &fan;
    case GiftType::IceItem: return &ice;
    case GiftType::LightElectricItem: return &lightElectric;
    case GiftType::AddTimeItem: return &addTime;
    case GiftType::AddSlotItem: return &addSlot;
    default: return nullptr;
  }
}

std::optional<ReviveData::ReviveDataModel> ReviveData::ReviveDataConfig::StepFor(int turn) const {
  if (reviveData.empty()) return std::nullopt;
  // With three steps, turns 0, 1 and 2 take their own and turn 5 takes index 2; a negative turn
  // takes the first. The empty check must come before this, because clamp is undefined when its
  // upper bound, here -1, lies below its lower one.
  return reviveData[std::clamp(turn, 0, static_cast<int>(reviveData.size()) - 1)];
}

int AdsSegmentData::InterstitialsAds::_minimumLevel() {
  return SegmentController::IsRunning() ? CurrentSegment().adsData.config->interstitials.minimumLevel
                                        : kEarlyMinimumLevel;
}

int AdsSegmentData::InterstitialsAds::_miniumInterval() {
  if (!SegmentController::IsRunning()) return kEarlyMinimumInterval;
  return CurrentSegment().adsData.config->interstitials.minimumInterval;
}

std::optional<float> SaleSegemntData::SaleDataConfig::Extra(size_t index) const {
  return index < parmaExtral.size() ? std::optional(parmaExtral[index]) : std::nullopt;
}

std::shared_ptr<const SaleSegemntData::SaleDataConfig> SaleSegemntData::GetSaleConfig(TypePackIAP type) const {
  using enum TypePackIAP;
  if (type == RemoveAds) return Share(config, config->removeAdsPack);
  if (type == BigRemoveAdsPack) return Share(config, config->bigRemoveAdsPack);
  // The range tests here and for PickOne rely on the order of the enum: a value inserted between
  // the first and last pack of a range would take that range's entry.
  if (type >= CoinShopPack_1 && type <= CoinShopPack_6) return Share(config, config->saleCoinPack);
  if (type == WeeklySale) return Share(config, config->weekendSalePack);
  if (type >= PickOne_1 && type <= PickOne_7) return Share(config, config->pickOneChoicePack);
  return Share(config, config->beginerPack);
}

std::shared_ptr<const SaleVideoData::VideoDataConfig> SaleVideoData::GetSaleConfig(TypePackVideo type) const {
  // Every type but VideoXCoinWinGame gets the videoGirl entry.
  return Share(config, type == TypePackVideo::VideoXCoinWinGame ? config->xCoinWinLevel : config->videoGirl);
}

int ChallengeSegemtData::ChallengeConfigData::GetNumItemSpawn() const {
  const PercentSpawnItem* const picked = PickByWeight(percentSpawnItems);
  return picked ? picked->numItemSpawn : 0;
}

std::shared_ptr<const ChallengeSegemtData::ChallengeConfigData> ChallengeSegemtData::GetChallengeConfig(
    ChallengeType type) const {
  switch (type) {
    case ChallengeType::RoyalPass: return Share(config, config->royalPass);
    case ChallengeType::CoinChallenge: return Share(config, config->coinChallenge);
    case ChallengeType::DiamodChallenge: return Share(config, config->diamodChallenge);
    case ChallengeType::RaceSpaceChallenge: return Share(config, config->raceSpaceChallenge);
    // Serves WeeklyChallenge and also any value without a case above, which is what keeps the
    // result from being null.
    default: return Share(config, config->weeklyChallenge);
  }
}

// Returns a reference into the record, valid only while something still owns that record.
const SuggetBuyerInGameSegmentData::SuggetBuyerInGameConfigModel&
SuggetBuyerInGameSegmentData::SuggetBuyerInGameConfig::GetConfigType(TypePlaceSugget place) const {
  if (place == TypePlaceSugget::OnPopup) return suggetOnPopup;
  return place == TypePlaceSugget::EndLevel ? suggetEndLevel : suggetStartLevel;
}

}  // namespace pelmora
