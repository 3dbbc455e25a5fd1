/*
 * Runs the popup that gives rewards for a watched video. Each opening draws the rewards through
 * InitState and holds back the ways to decline for a short while. Watching the video leads to
 * GrantRewards, which pays out exactly the drawn rewards that are on show and then closes the box.
 */
#include "store/video_packs/video_girl_box.h"

#include "engine/graphics/canvas_group.h"
#include "engine/ui/button.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/gift_database.h"
#include "foundation/util/keys/path_popups.h"
#include "services/segments/segment_controller.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/popups/rewards/reward_element.h"
#include "store/ads/admob_ads.h"

namespace pelmora {
namespace {

constexpr float kDeclineDelay = 2;
constexpr float kDeclineFadeTime = 0.3f;

}  // namespace

VideoGirlBox& VideoGirlBox::Setup(bool isPostEventPopupClose) {
  VideoGirlBox& box = ObtainBox<VideoGirlBox>(PathPopups::VIDEO_GIRL_BOX);
  box.isPostEventPopupClose = isPostEventPopupClose;
  return box;
}

void VideoGirlBox::Init() {
  ui.watchVideoBtn->clicked.Listen({this, &VideoGirlBox::WatchVideo});
  ui.closeBG->clicked.Listen({this, &VideoGirlBox::Close});
  ui.noThankBtn->clicked.Listen({this, &VideoGirlBox::Close});
}

void VideoGirlBox::InitState() {
  rewards.clear();
  // Pooled elements are hidden first, so that a draw with fewer rewards than the last leaves no
  // old ones showing.
  for (const Ref<RewardElement>& element : rewardPool) element->SetActive(false);
  for (const auto& slot : CurrentSegment().saleVideoData.config->videoGirl.rewards) {
    const std::optional<RewardRandom> reward = slot.GetReward();
    const Gift* const gift = reward ? GiftDatabase::GetGift(reward->typeItem) : nullptr;
    // A slot that draws nothing, or a gift that the database does not know, is skipped without a
    // gap: if the second of three slots fails, the third takes element 1.
    if (!gift) continue;
    RewardElement& element = ElementAt(rewards.size());
    element.SetActive(true);
    element.Init(gift->GetGiftSprite(), reward->amount, {.isUnlimitedItem = reward->isUnlimited});
    rewards.push_back({*reward, element});
  }
  StartRoutine(AllowDeclining());
}

// The index may be at most the pool's size. InitState passes the number of rewards so far, which
// grows by one at a time, so adding a single element is enough.
RewardElement& VideoGirlBox::ElementAt(size_t index) {
  if (index == rewardPool.size()) rewardPool.emplace_back(ui.rewardTemplate.Make<RewardElement>(ui.parentReward.Get()));
  return *rewardPool[index];
}

// Both ways out are shut before the first wait, so neither can be used until the delay of 2
// seconds is over.
Routine VideoGirlBox::AllowDeclining() {
  ui.closeBG->SetInteractable(false);
  ui.noThankBtn->SetActive(false);
  ui.noThankCG->SetAlpha(0);
  co_await Seconds(kDeclineDelay);
  ui.closeBG->SetInteractable(true);
  ui.noThankBtn->SetActive(true);
  ui.noThankCG->Tween().Fade(1, kDeclineFadeTime);
}

void VideoGirlBox::WatchVideo() {
  // The box stays open here, so the player can try again or decline.
  const auto notLoaded = [this] { ShowNoVideoNotice(ui.watchVideoBtn->GetNode()); };
  AdmobAds::Get().ShowVideoReward({this, &VideoGirlBox::GrantRewards}, {this, notLoaded}, {},
                                  AdsPlacement::VideoReward::VIDEO_GIRL);
}

void VideoGirlBox::GrantRewards() {
  for (const auto& [reward, element] : rewards) {
    GiftDatabase::Claim(reward.typeItem, reward.amount, Reason::video_gird, reward.isUnlimited);
    // Unlimited rewards are claimed like the rest but do not fly up. The element's position is
    // read while the box is still open.
    if (!reward.isUnlimited) FlyUpReward(element->GetNode().WorldPosition(), reward);
  }
  PlaySound("claim");
  Close();
}

}  // namespace pelmora
