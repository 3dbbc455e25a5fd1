#pragma once

#include <vector>

#include "store/iap/iap_pack.h"

namespace pelmora {

// Everything that the player can buy, from data/store_packs.json. Each lookup gives the first of a kind, or none.
struct IAPDatabase {
  static IAPDatabase& Shipped();

  const IAPPack* GetPack(TypePackIAP type) const;
  const IAPPack* GetPackNotInapp(TypePackIAP type) const;
  const IAPPack* GetPackAll(TypePackIAP type) const;
  // For a purchase, which writes the pack's saves.
  IAPPack* GetPack(TypePackIAP type);
  IAPPack* GetPackNotInapp(TypePackIAP type);

  // Sold for money, and paid for inside the game.
  std::vector<IAPPack> lstPacksInapp;
  std::vector<IAPPack> lstPacksNotInapp;

 private:
  struct Run;
};

}  // namespace pelmora
