/*
 * Stocks hidden copies of each burst, ten by default, under one parent node at Init. GetFX then
 * takes one through TakeFree, handing over that type's list and template.
 */
#include "shell/effects/fx_controller.h"

#include "shell/effects/take_free.h"

namespace pelmora {

void FXController::Init() {
  poolFXs.clear();
  for (const auto& [type, effect] : templates) InitFX(type, effect);
}

void FXController::InitFX(TypeFX type, const Template& effect, int value) {
  for (int i = 0; i < value; ++i) poolFXs[type].emplace_back(effect.Make(transFX.Get()).SetActive(false));
}

Node& FXController::GetFX(TypeFX type) { return TakeFree(poolFXs[type], TemplateOf(type), *transFX); }

}  // namespace pelmora
