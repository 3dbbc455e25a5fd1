/*
 * Loads the catalogue of sale packs, looks models up in it and keeps the state of a sale that runs
 * for a time. The catalogue is read on first use and then shared by reference for the rest of the
 * run, so a change made through the non-const lookup is seen by later callers. `StartActive` and
 * `CheckEndSale` switch the activated flag on and off.
 */
#include "store/sale_packs/sale_pack_data_model.h"

#include <optional>

#include "engine/storage/assets.h"
#include "engine/system/run_records.h"
#include "engine/time/clock.h"
#include "foundation/util/keys/string_helper.h"
#include "foundation/util/time_manager.h"
#include "services/segments/segment_controller.h"
#include "store/read_name.h"

namespace pelmora {
namespace {

SalePackDatabase ReadDatabase(const Json& json) {
  SalePackDatabase database;
  for (const Json& entry : json["packs"].Items()) {
    // This reference is good only until the next `emplace_back`, which may move the models, so
    // each model is filled within its own turn of the loop.
    SalePackDataModel& model = database.packs.emplace_back();
    model.ReadShared(entry);
    FromJson(entry["shopBanner"], model.shopBanner);
    ReadName(entry, "typePackIAP", model.typePackIAP);
    ReadName(entry, "typeWeekday", model.typeWeekday);
    FromJson(entry["saleInDay"], model.saleInDay);
  }
  return database;
}

}  // namespace

int SalePackDataModel::LevelUnlock() const {
  return CurrentSegment().saleData.GetSaleConfig(typePackIAP)->level_unlock;
}

bool SalePackDataModel::IsActivated() const { return Flag(StringHelper::IS_PACK_ACTIVATED_); }

DateTime SalePackDataModel::LastTimeActive() const { return Date(StringHelper::LAST_TIME_PACK_ACTIVE_); }

void SalePackDataModel::StartActive() {
  // A sale already running keeps its start, so repeated calls do not prolong it. Stamping the home
  // popup's time as well makes its delay count from the start of the sale.
  if (IsActivated()) return;
  SetDateToNow(StringHelper::LAST_TIME_PACK_ACTIVE_);
  SetTimeShowHomeNow();
  SetFlag(StringHelper::IS_PACK_ACTIVATED_, true);
}

void SalePackDataModel::CheckEndSale(int64_t remainTime) {
  // A `Config` sale is not ended here, however little time is left. Testing `IsActivated` means
  // the flag is written once, at the change, even if this is called every frame.
  if (remainTime <= 0 && typeSale != TypeSale::Config && IsActivated())
    SetFlag(StringHelper::IS_PACK_ACTIVATED_, false);
}

int64_t SalePackDataModel::GetRemainTime() const {
  if (saleInDay) return TimeManager::TimeLeftPassTheDay(Clock::Now());
  const DateTime start = LastTimeActive();
  // The lifetime is 0, so a sale begun 90 seconds ago gives 0 - 90 = -90, which `CheckEndSale`
  // takes as over.
  return CalculateTimeLife() - TimeManager::CaculateTime(start, Clock::Now());
}

std::string SalePackDataModel::GetRemainTimeFormat(int64_t seconds) { return TimeManager::ShowTime3(seconds); }

// Read afresh by each run, which may change its copy.
struct SalePackDatabase::Run {
  std::optional<SalePackDatabase> database;
};

SalePackDatabase& SalePackDatabase::Shipped() {
  std::optional<SalePackDatabase>& database = RunRecords::Of<Run>().database;
  if (!database) database = ReadDatabase(Assets::ReadJson("data/sale_packs.json"));
  return *database;
}

// The pointer leads into `packs`, so it must not be kept across a change that adds or removes
// models.
const SalePackDataModel* SalePackDatabase::GetPack(TypePackIAP kind) const {
  return LastOf(packs, [kind](const SalePackDataModel& model) { return model.typePackIAP == kind; });
}

SalePackDataModel* SalePackDatabase::GetPack(TypePackIAP kind) {
  return LastOf(packs, [kind](const SalePackDataModel& model) { return model.typePackIAP == kind; });
}

const SalePackDataModel* SalePackDatabase::GetConfigPack(TypePackIAP kind) const {
  // Both conditions belong in one test. If a `Config` model is followed by a `Weekend` model of
  // the same kind, `GetPack` gives the later one, while this still finds the `Config` one.
  return LastOf(packs, [kind](const SalePackDataModel& model) {
    return model.typePackIAP == kind && model.typeSale == TypeSale::Config;
  });
}

}  // namespace pelmora
