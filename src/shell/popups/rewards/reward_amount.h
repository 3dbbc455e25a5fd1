#pragma once

#include <string>

namespace pelmora {

class Label;

// "30", or "2h" for an amount that is a time in seconds.
std::string AmountText(int amount, bool isTime);
// Lets a label count up to a multiplied amount. An amount of 0 just empties it.
void CountAmount(Label& label, int from, int to, bool isTime);

}  // namespace pelmora
