#pragma once

namespace pelmora {

// Why the saves cannot be kept, as the system tells it.
enum class SaveTrouble { None, DiskFull, Unwritable, Failing };

}  // namespace pelmora
