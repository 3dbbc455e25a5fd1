/*
 * Fills the shared fields of a pack from its JSON entry and keeps the player's record of that pack
 * in stored values. Each stored value is found by a prefix followed by the name of the pack's
 * kind, so two models of one kind share one record, and a kind that is renamed loses sight of its
 * old one. Purchases go through `CheckPurchased`, which moves the count and the flag that
 * `IsUsedUp` reads.
 */
#include "store/sale_packs/pack_data_model.h"

#include "engine/data/record.h"
#include "engine/time/clock.h"
#include "foundation/profile/stored.h"
#include "foundation/util/keys/string_helper.h"
#include "foundation/util/time_manager.h"
#include "store/read_name.h"

namespace pelmora {

void PackDataModel::ReadShared(const Json& json) {
  icon = FromJson<std::string>(json["icon"]);
  FromJson(json["scaleIcon"], scaleIcon);
  FromJson(json["timeLife"], timeLife);
  FromJson(json["titleIconShow"], titleIconShow);
  FromJson(json["buttonShow"], buttonShow);
  FromJson(json["prioritySale"], prioritySale);
  ReadName(json, "typeSale", typeSale);
  FromJson(json["isOnlyActiveOnShop"], isOnlyActiveOnShop);
  FromJson(json["isCanShowPopup"], isCanShowPopup);
  FromJson(json["isShowShop"], isShowShop);
  FromJson(json["delayShowHome"], delayShowHome);
  FromJson(json["buyMany"], buyMany);
  FromJson(json["buyTimes"], buyTimes);
  ReadName(json, "timeLifeType", timeLifeType);
}

bool PackDataModel::IsPurchased() const { return Flag(StringHelper::IS_PACK_PURCHASED_); }

void PackDataModel::SetIsPurchased(bool value) { SetFlag(StringHelper::IS_PACK_PURCHASED_, value); }

int PackDataModel::NumOfPurchased() const { return Stored<int>(Key(StringHelper::NUM_OF_PURCHASED_)).Get(); }

void PackDataModel::SetNumOfPurchased(int value) { Stored<int>(Key(StringHelper::NUM_OF_PURCHASED_)).Set(value); }

void PackDataModel::CheckPurchased() {
  // A pack sold many times is flagged as purchased only when its count lands on `buyTimes`: with
  // `buyTimes` 3, the third call takes the count from 2 to 3 and sets the flag. The count must be
  // raised before it is compared. A pack sold once is flagged straight away and its count is left
  // alone.
  if (buyMany) SetNumOfPurchased(NumOfPurchased() + 1);
  if (!buyMany || NumOfPurchased() == buyTimes) SetIsPurchased(true);
}

DateTime PackDataModel::LastTimeShowHome() const { return Date(StringHelper::LAST_TIME_PACK_SHOW_HOME_); }

void PackDataModel::SetTimeShowHomeNow() { SetDateToNow(StringHelper::LAST_TIME_PACK_SHOW_HOME_); }

// The date is read first: one that is made up on the spot must lie a whole day back.
int64_t PackDataModel::SecondsSinceShowHome() const {
  const DateTime last = LastTimeShowHome();
  return TimeManager::CaculateTime(last, Clock::Now());
}

// The 1 is what a flag that was never written reads as, so such a flag is false.
bool PackDataModel::Flag(std::string_view prefix) const { return Stored<int>(Key(prefix), 1).Get() == 0; }

void PackDataModel::SetFlag(std::string_view prefix, bool value) { Stored<int>(Key(prefix)).Set(value ? 0 : 1); }

DateTime PackDataModel::Date(std::string_view prefix) const {
  return Stored<DateTime>(Key(prefix), {}, Versioning::Uncounted).Get();
}

void PackDataModel::SetDateToNow(std::string_view prefix) {
  Stored<DateTime>(Key(prefix), {}, Versioning::Uncounted).Set(Clock::Now());
}

}  // namespace pelmora
