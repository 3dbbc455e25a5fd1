/*
 * Matches the current segment's rules with two fixed lists of offers, one for the start of a level
 * and one for its end. Init fills the lists, so it must come before either level call. Each level
 * call steps its spacing counter, checks the segment's conditions, and lets FirstDue pick one
 * offer to show and count. The counters live in the run's record and not in the component, so a
 * new component within the same run carries on from them.
 */
#include "store/suggestions/sugget_buyer_in_game.h"

#include <algorithm>

#include "board/game_play_controller.h"
#include "engine/core/log.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "services/segments/segment_controller.h"
#include "store/sale_packs/pack_controller.h"
#include "store/suggestions/sugget_buy_item_controller.h"
#include "store/video_packs/sale_video_controller.h"

namespace pelmora {
namespace {

using OfferPlace = SuggetBuyerInGameSegmentData::TypePlaceSugget;

// The ids by which the rules allow an offer.
constexpr int kBoosterOffer = 0;
constexpr int kVideoGirlOffer = 1;
constexpr int kBigRemoveAdsOffer = 2;

// Looked up at each call, so a change of segment takes effect at the next level's start or end.
const auto& RulesAt(OfferPlace place) {
  return CurrentSegment().suggetBuyerInGameSegmentData.config->GetConfigType(place);
}

// With a spacing of 2 the counter runs -1, 0, 1, 2, 0, so the first, fourth and seventh steps can
// bring an offer. With a spacing of 0 it stays at 0, and every step can.
int StepSpacing(int counter, int spacing) { return counter < 0 || counter >= spacing ? 0 : counter + 1; }

}  // namespace

// Call this once, after the pack controllers have set up their packs: SaleVideoController::GetPack
// finds nothing until a pack has its model. The start list is replaced here, but the end list is
// appended to, so a second call would list its packs twice.
void SuggetBuyerInGame::Init() {
  EventBus::Listen(EventID::CLOSE_POPUP, {this, [] { GamePlayController::Instance()->ResumeAfterPopup(); }});
  const Ref<SuggetBuyItemController> boosters = GamePlayController::Part<SuggetBuyItemController>();
  suggetsStartLevel = {{kBoosterOffer,
                        [boosters] { return boosters->IsCanSugget(); },
                        {boosters.Get(), &SuggetBuyItemController::OnSuggetBuyItem}}};
  AddPackOffer(kVideoGirlOffer, SaleVideoController::Get().GetPack(TypePackVideo::VideoGirl));
  AddPackOffer(kBigRemoveAdsOffer, PackController::Get().GetPack(TypePackIAP::BigRemoveAdsPack));
}

void SuggetBuyerInGame::AddPackOffer(int id, const Ref<PackOffer>& pack) {
  // A missing pack was reported when its catalogue was read.
  if (!pack) return;
  // Passing true asks the popup to post the close event. The stamped time is the one that the
  // video pack's own IsCanShowSugget measures its delay from, so an offer shown here also holds
  // back the next suggestion at home.
  const auto show = [pack] {
    pack->ShowPopup(true);
    pack->Model()->SetTimeShowHomeNow();
  };
  // A pack that the player owns already must not be sold again.
  const auto isDue = [pack] { return pack->CheckActive() && pack->IsCanShowSugget(); };
  suggetsEndLevel.push_back({id, isDue, {pack, show}});
}

// The order of the offers decides between several that are due; the order of the allowed ids has
// no effect. The condition runs only for an allowed offer. The result points into the list, so it
// holds only while that list is unchanged.
const SuggetBuyerInGame::SuggetBuyerModel* SuggetBuyerInGame::FirstDue(const std::vector<SuggetBuyerModel>& offers,
                                                                       const std::vector<int>& allowed) {
  for (const SuggetBuyerModel& offer : offers) {
    const bool isAllowed = std::ranges::count(allowed, offer.id) > 0;
    // The in-level offers' trace lines read as they always have, odd as some look, since searches of old logs look for
    // them.
    Log::Debug("Suggest I {}", isAllowed);
    if (isAllowed && offer.actionCheckCondition()) return &offer;
  }
  return nullptr;
}

void SuggetBuyerInGame::OnStartLevel() {
  const auto& rules = RulesAt(OfferPlace::StartLevel);
  int& spacing = ThisRun().Space_Showed_Sugget_Start_Level;
  // Stepped before the other conditions are looked at, so levels played while the rules are
  // inactive still move the counter. A turn at 0 that finds nothing due is used up, and the next
  // comes only after the full spacing.
  spacing = StepSpacing(spacing, rules.space_level_show_sugget);
  Log::Debug("Suggest D {}", spacing);
  const bool isEligible = rules.is_active && UseProfile::CurrentLevel() >= rules.level_unlock && spacing == 0 &&
                          NumSuggetStartLevelInDay() <= rules.num_sugget_in_day;
  Log::Debug("Suggest H {}", isEligible ? "True" : "False");
  const SuggetBuyerModel* const offer = isEligible ? FirstDue(suggetsStartLevel, rules.suggets) : nullptr;
  if (!offer) return;
  // The level is paused before the popup opens, and the listener set in Init resumes it when the
  // popup closes.
  GamePlayController::Instance()->PauseForPopup();
  offer->actionShow();
  SetNumSuggetStartLevelInDay(NumSuggetStartLevelInDay() + 1);
}

bool SuggetBuyerInGame::OnEndLevel() {
  const auto& rules = RulesAt(OfferPlace::EndLevel);
  int& spacing = ThisRun().Space_Showed_Sugget_End_Level;
  spacing = StepSpacing(spacing, rules.space_level_show_sugget);
  const bool isEligible = rules.is_active && UseProfile::CurrentLevel() > rules.level_unlock && spacing == 0 &&
                          NumSuggetEndLevelInDay() <= rules.num_sugget_in_day;
  const SuggetBuyerModel* const offer = isEligible ? FirstDue(suggetsEndLevel, rules.suggets) : nullptr;
  // False tells the caller that there is no popup whose closing it could wait for.
  if (!offer) return false;
  offer->actionShow();
  SetNumSuggetEndLevelInDay(NumSuggetEndLevelInDay() + 1);
  return true;
}

}  // namespace pelmora
