/*
 * Formats reward amounts as numbers or times, and animates a label from one amount to another with
 * the same format.
 */
#include "shell/popups/rewards/reward_amount.h"

#include "engine/graphics/label.h"
#include "foundation/localisation/localize.h"
#include "foundation/util/time_manager.h"

namespace pelmora {
namespace {

constexpr float kCountTime = 0.75f;

}  // namespace

std::string AmountText(int amount, bool isTime) {
  return isTime ? TimeManager::ShowTime4(amount) : LocalizedNumber(amount);
}

void CountAmount(Label& label, int from, int to, bool isTime) {
  // Comes before the check for 0, so that an older count cannot refill an emptied label.
  label.KillTweens();
  if (to == 0) {
    label.SetText({});
    return;
  }
  Tweens::Value(label, 0, 1, kCountTime, [&label, from, to, isTime](float progress) {
    // Cutting off the fraction still ends exactly on the target, as std::lerp returns it at
    // progress 1.
    label.SetText(AmountText(static_cast<int>(std::lerp(double(from), double(to), double(progress))), isTime));
  });
}

}  // namespace pelmora
