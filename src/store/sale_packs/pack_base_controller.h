#pragma once

#include <string>

#include "engine/data/record.h"
#include "store/sale_packs/pack_offer.h"
#include "store/sale_packs/sale_pack_data_model.h"

namespace pelmora {

class PackController;

// The rules of one kind of sale pack.
class PackBaseController : public PackOffer {
 public:
  virtual void Init(PackController& owner);
  // After every store purchase, of whichever pack.
  virtual void LoadPack(TypePackIAP typePackBought) = 0;
  SalePackDataModel* Model() const final { return packModel; }

 protected:
  virtual void HandleGetPack() = 0;
  // A kind needs both a model and a pack in the store.
  void TakeModel(TypePackIAP kind);

  SalePackDataModel* packModel = nullptr;
  Ref<PackController> controller;
};

// The base of a pack that is on offer between two dates.
class ConfigSalePackController : public PackBaseController {
 public:
  bool CheckActive() const override { return PackBaseController::CheckActive() && IsActive(); }
  virtual bool IsActive() const = 0;

 protected:
  DateTime startDay;
  DateTime endDay;
};

// The remote switch of such a pack.
struct SalePackConfig {
  bool IsActive() const { return is_active; }

  int version = 0;
  int version_accept = 0;
  bool is_active = false;
  int min_level = 0;
  DateTime start_date;
  DateTime end_date;
  std::string str_start_date;
  std::string str_end_date;

  PELMORA_RECORD(version, version_accept, is_active, min_level, start_date, end_date, str_start_date, str_end_date)
};

}  // namespace pelmora
