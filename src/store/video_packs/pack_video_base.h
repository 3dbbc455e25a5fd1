#pragma once

#include "store/sale_packs/pack_offer.h"
#include "store/video_packs/sale_pack_video_data_model.h"

namespace pelmora {

// The rules of one kind of video pack.
class PackVideoBase : public PackOffer {
 public:
  virtual void Init() { HandleGetPack(); }
  // After the video of a pack, of whichever kind.
  virtual void LoadPack(TypePackVideo kind) = 0;
  SalePackVideoDataModel* Model() const final { return packModel; }

 protected:
  virtual void HandleGetPack() = 0;

  SalePackVideoDataModel* packModel = nullptr;
};

}  // namespace pelmora
