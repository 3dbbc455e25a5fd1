#include <algorithm>

#include "board/configs.h"
#include "engine/storage/prefs.h"

namespace pelmora {
namespace {

constexpr std::string_view kPiggyBankKey = "piggyBank";

}  // namespace

void Configs::AddPiggyBank_Coin() {
  // The main game never runs the classic loader, so the amount in memory may not have been loaded yet.
  ThisRun().currPiggyBankCoin = GetPiggyBank();
  if (ThisRun().currPiggyBankCoin >= PIGGYBANK_COIN_MAX) return;
  SetPiggyBank(std::min(ThisRun().currPiggyBankCoin + ADD_PIGGYBANK_COIN, PIGGYBANK_COIN_MAX));
}

void Configs::SetPiggyBank(int amount) {
  ThisRun().currPiggyBankCoin = amount;
  Prefs::SetInt(kPiggyBankKey, amount);
  ThisRun().OnChange_PiggyBank_Coin.Post();
}

int Configs::GetPiggyBank() { return Prefs::GetInt(kPiggyBankKey); }

}  // namespace pelmora
