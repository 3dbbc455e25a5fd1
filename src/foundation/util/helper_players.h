#pragma once

#include <string>
#include <string_view>

#include "engine/data/record.h"

namespace pelmora {

// What the game reads of the answer of the country look-up.
struct IpInfo {
  std::string country;

  PELMORA_RECORD(country)
};

// Countries and names, for the player and for simulated rivals.
namespace Helper {

std::string RandomCountryCode();
std::string RandomNamePlayer();

// The address of a flag's picture, with "{0}" for the country code, and that address for one country.
std::string FlagLinkTemplate();
std::string FlagLinkOf(std::string_view countryCode);

// Asks the look-up service where the player is, and later stores that country's flag link in the profile.
void GetCountryByIP();

}  // namespace Helper

}  // namespace pelmora
