/*
 * Shows one ranking row in the layout for its place, either given by the list or fetched for the
 * player. Both ways end in `IQTableItem::InitState`, which picks a layout and lets
 * `IQTableSubItem` fill it. The choice between gold and plain name depends on the VIP set that
 * `IQLeaderboard` fetches.
 */
#include "events/ranking/iq_table_item.h"

#include "engine/core/text.h"
#include "engine/graphics/label.h"
#include "events/ranking/iq_leaderboard.h"
#include "events/ranking/leaderboards.h"
#include "events/ranking/player_portrait.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"

namespace pelmora {
namespace {

constexpr int kPodiumPlaces = 3;
constexpr int kRowsAroundPlayer = 5;

}  // namespace

// The answer can change when the list arrives, so rows drawn earlier need a reload. The player's
// own pass counts without the list.
bool RankingItemDataIQ::IsVip() const {
  return IQLeaderboard::ThisRun().VipPlayer.contains(playfabID) ||
         (playfabID == UseProfile::PlayFabId() && UseProfile::IsActiveRoyalPack());
}

void IQTableSubItem::InitState(const RankingItemDataIQ& row) const {
  node->SetActive(true);
  numText->SetText(std::to_string(row.rank + 1));
  // Both labels are set each time, since a reused cell may have shown the other kind of name
  // before.
  nameText->SetText(row.name).SetActive(row.IsVip());
  nameNornmalText->SetText(row.name).SetActive(!row.IsVip());
  iqNumText->SetText(LocalizedNumber(row.score));
  portrait->Show(row.linkAvatar, row.linkFlag);
}

void IQTableItem::InitState(const RankingItemDataIQ& row) {
  SetActive(true);
  // A recycled cell may still show another layout, so all are hidden first. Rank 0 then takes the
  // first, ranks 1 and 2 the second, and 3 onwards the last.
  for (const IQTableSubItem* layout : {&ui.top1Item, &ui.top3Item, &ui.otherItem}) layout->node->SetActive(false);
  (row.rank == 0 ? ui.top1Item : row.rank < kPodiumPlaces ? ui.top3Item : ui.otherItem).InitState(row);
}

void IQTableItem::InitStatePlayer(const std::string& statisticName) {
  if (loadingObj) loadingObj->SetActive(true);
  const auto show = [this](const Leaderboards::Rows& rows) {
    if (loadingObj) loadingObj->SetActive(false);
    const auto own = std::ranges::find(rows, UseProfile::PlayFabId(), &PlayFabLeaderboardMember::id);
    // Without an own row the cell stays as it was.
    if (own == rows.end()) return;
    // Score and place come from the backend, but name, avatar and flag from the local profile.
    InitState({.playfabID = own->id,
               .name = UseProfile::NamePlayer(),
               .score = ParseInt(own->statistic).value_or(0),
               .rank = own->position,
               .linkAvatar = UseProfile::AvatarLink(),
               .linkFlag = UseProfile::FlagLink()});
  };
  Leaderboards::Get().getAroundPlayer(statisticName, kRowsAroundPlayer, {this, show});
}

}  // namespace pelmora
