#pragma once

#include <string>
#include <vector>

#include "services/segments/type_pack_video.h"
#include "store/sale_packs/pack_data_model.h"

namespace pelmora {

// A pack that costs a video. Its "purchases" count how often it was offered today.
struct SalePackVideoDataModel final : PackDataModel {
  std::string KindName() const override { return EnumName(typePack); }
  int LevelUnlock() const override;

  TypePackVideo typePack = TypePackVideo::VideoGirl;
  bool isCanShowIconHome = false;
};

// The models, from data/video_packs.json. Each lookup gives the last of a kind, or none.
struct PackVideoDatabase {
  static PackVideoDatabase& Shipped();

  const SalePackVideoDataModel* GetPack(TypePackVideo kind) const;
  SalePackVideoDataModel* GetPack(TypePackVideo kind);
  const SalePackVideoDataModel* GetConfigPack(TypePackVideo kind) const;

  std::vector<SalePackVideoDataModel> packs;

 private:
  struct Run;
};

}  // namespace pelmora
