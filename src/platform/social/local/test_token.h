#pragma once

#include <string_view>

namespace pelmora {

// The test network's access tokens are this and the user's id, which is how the local backend knows the user.
constexpr std::string_view kTestTokenPrefix = "test-token:";

}  // namespace pelmora
