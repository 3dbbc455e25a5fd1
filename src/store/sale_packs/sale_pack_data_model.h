#pragma once

#include <string>
#include <vector>

#include "services/segments/type_pack_iap.h"
#include "store/sale_packs/pack_data_model.h"

namespace pelmora {

PELMORA_ENUM(TypeWeekday, Even, Odd);

// A store pack that the game offers by itself.
struct SalePackDataModel final : PackDataModel {
  bool operator==(const SalePackDataModel& other) const { return typePackIAP == other.typePackIAP; }
  std::string KindName() const override { return EnumName(typePackIAP); }
  int LevelUnlock() const override;

  // A sale that runs for a time.
  bool IsActivated() const;
  DateTime LastTimeActive() const;
  void StartActive();
  void CheckEndSale(int64_t remainTime);
  // No sale runs for a time of its own: its time left counts from its start alone.
  static int64_t CalculateTimeLife() { return 0; }
  int64_t GetRemainTime() const;
  static std::string GetRemainTimeFormat(int64_t seconds);

  // The path of the template of its row in the shop.
  std::string shopBanner;
  TypePackIAP typePackIAP = TypePackIAP::None;
  TypeWeekday typeWeekday = TypeWeekday::Even;
  // The sale ends at midnight.
  bool saleInDay = false;
};

// The models, from data/sale_packs.json. Each lookup gives the last of a kind, or none.
struct SalePackDatabase {
  static SalePackDatabase& Shipped();

  const SalePackDataModel* GetPack(TypePackIAP kind) const;
  SalePackDataModel* GetPack(TypePackIAP kind);
  const SalePackDataModel* GetConfigPack(TypePackIAP kind) const;

  std::vector<SalePackDataModel> packs;

 private:
  struct Run;
};

}  // namespace pelmora
