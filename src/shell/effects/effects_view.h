#pragma once

namespace pelmora {

class FXController;
class MoneyEffectController;

// Each stands on a root canvas of its own, which outlives the scenes.
FXController& MakeFXController();
MoneyEffectController& MakeMoneyEffectController();

}  // namespace pelmora
