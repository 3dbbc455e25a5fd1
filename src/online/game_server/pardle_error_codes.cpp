#include "online/game_server/pardle_error_codes.h"

#include <fmt/format.h>

#include "online/game_server/ping_panel.h"
#include "online/game_server/v_socket.h"

namespace pelmora {

std::string PardleErrorCodes::GetErrorCode(FunctionCode function, CantConnectCode cause) {
  return fmt::format(" {}&{}&{}&{}", static_cast<int>(function), static_cast<int>(cause),
                     VSocket::IntenetAvaiable() ? 1 : 0, PingPanel::PingMs());
}

}  // namespace pelmora
