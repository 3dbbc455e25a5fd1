/*
 * Loads the store catalogue from JSON and answers lookups by pack type. The file is read at the
 * first call of `Shipped` in a run, and later calls share that one copy, so a change to a pack is
 * seen by everyone who holds it. Lookups give pointers into the two vectors, which stay valid only
 * while those vectors are not resized.
 */
#include "store/iap/iap_database.h"

#include <algorithm>
#include <optional>

#include "engine/storage/assets.h"
#include "engine/system/run_records.h"
#include "store/read_name.h"

namespace pelmora {
namespace {

// `FromJson` fills the members that `PELMORA_RECORD` lists; the enumerations are then read by
// name. An absent name keeps the default in `IAPPack`, such as `Consumable`, and an unknown one
// throws.
IAPPack ReadPack(const Json& json) {
  auto pack = FromJson<IAPPack>(json);
  ReadName(json, "type", pack.type);
  ReadName(json, "productType", pack.productType);
  ReadName(json, "typeBuy", pack.typeBuy);
  ReadName(json, "reasonBuy", pack.reasonBuy);
  ReadName(json["offerData"], "type", pack.offerData.type);
  // An item is an amount, or a whole reward record.
  for (const auto& [name, item] : json["itemsResult"].Members()) {
    RewardRandom reward(ValueNamed<GiftType>(name), 0);
    // The plain number is tried first: `500` becomes the amount, while an object fails that read
    // and is read as a full record.
    if (!FromJson(item, reward.amount)) FromJson(item, reward);
    pack.itemsResult[reward.typeItem] = reward;
  }
  return pack;
}

IAPDatabase ReadDatabase(const Json& json) {
  IAPDatabase database;
  for (const Json& pack : json["lstPacksInapp"].Items()) database.lstPacksInapp.push_back(ReadPack(pack));
  for (const Json& pack : json["lstPacksNotInapp"].Items()) database.lstPacksNotInapp.push_back(ReadPack(pack));
  return database;
}

// One body serves the const and the mutable lookups: the return type follows the constness of
// `packs`. When two packs share a type, the earlier one in the file wins.
template <class Packs>
auto FirstOf(Packs& packs, TypePackIAP type) -> decltype(&packs.front()) {
  const auto found = std::ranges::find(packs, type, &IAPPack::type);
  return found == packs.end() ? nullptr : &*found;
}

}  // namespace

// Read afresh by each run, which may change its copy.
struct IAPDatabase::Run {
  std::optional<IAPDatabase> database;
};

IAPDatabase& IAPDatabase::Shipped() {
  std::optional<IAPDatabase>& database = RunRecords::Of<Run>().database;
  if (!database) database = ReadDatabase(Assets::ReadJson("data/store_packs.json"));
  return *database;
}

const IAPPack* IAPDatabase::GetPack(TypePackIAP type) const { return FirstOf(lstPacksInapp, type); }

const IAPPack* IAPDatabase::GetPackNotInapp(TypePackIAP type) const { return FirstOf(lstPacksNotInapp, type); }

IAPPack* IAPDatabase::GetPack(TypePackIAP type) { return FirstOf(lstPacksInapp, type); }

IAPPack* IAPDatabase::GetPackNotInapp(TypePackIAP type) { return FirstOf(lstPacksNotInapp, type); }

// The packs sold for money come first, so one of them hides an in-game pack of the same type.
const IAPPack* IAPDatabase::GetPackAll(TypePackIAP type) const {
  const IAPPack* const pack = GetPack(type);
  return pack ? pack : GetPackNotInapp(type);
}

}  // namespace pelmora
