#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

void ReportContained(std::string_view where, const std::exception& failure);
// Every failure contained since the last call. Tests and the driver fail on any.
std::vector<std::string> TakeContainedFailures();

// Runs game code so that an exception ends that code only, and is logged.
template <class F>
void Contain(std::string_view where, F&& code) {
  try {
    code();
  } catch (const std::exception& failure) {
    ReportContained(where, failure);
  }
}

}  // namespace pelmora
