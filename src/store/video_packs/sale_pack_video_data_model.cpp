/*
 * Loads the video packs' models from their JSON catalogue and looks them up by kind. Shipped reads
 * the catalogue at its first call in a run and then hands out the same copy, so changes made
 * through one lookup are seen by the next. The lookups return pointers into the packs list, which
 * must not grow while they are held.
 */
#include "store/video_packs/sale_pack_video_data_model.h"

#include <optional>

#include "engine/storage/assets.h"
#include "engine/system/run_records.h"
#include "services/segments/segment_controller.h"
#include "store/read_name.h"

namespace pelmora {
namespace {

PackVideoDatabase ReadDatabase(const Json& json) {
  PackVideoDatabase database;
  for (const Json& entry : json["packs"].Items()) {
    SalePackVideoDataModel& model = database.packs.emplace_back();
    model.ReadShared(entry);
    ReadName(entry, "typePack", model.typePack);
    FromJson(entry["isCanShowIconHome"], model.isCanShowIconHome);
  }
  return database;
}

}  // namespace

// The segment must have a sale config for this kind, since the result is used without a check.
int SalePackVideoDataModel::LevelUnlock() const {
  return CurrentSegment().saleVideoData.GetSaleConfig(typePack)->level_unlock;
}

// Read afresh by each run, which may change its copy.
struct PackVideoDatabase::Run {
  std::optional<PackVideoDatabase> database;
};

PackVideoDatabase& PackVideoDatabase::Shipped() {
  std::optional<PackVideoDatabase>& database = RunRecords::Of<Run>().database;
  if (!database) database = ReadDatabase(Assets::ReadJson("data/video_packs.json"));
  return *database;
}

const SalePackVideoDataModel* PackVideoDatabase::GetPack(TypePackVideo kind) const {
  return LastOf(packs, [kind](const auto& model) { return model.typePack == kind; });
}

SalePackVideoDataModel* PackVideoDatabase::GetPack(TypePackVideo kind) {
  return LastOf(packs, [kind](const auto& model) { return model.typePack == kind; });
}

// May differ from GetPack: if a Config entry is followed by another of the same kind with a
// different typeSale, this gives the first and GetPack the second.
const SalePackVideoDataModel* PackVideoDatabase::GetConfigPack(TypePackVideo kind) const {
  return LastOf(packs,
                [kind](const auto& model) { return model.typePack == kind && model.typeSale == TypeSale::Config; });
}

}  // namespace pelmora
