#include "home/online_player.h"
#include "online/context.h"
#include "online/sugget_login_pvp_box.h"
#include "online/v_utils.h"

namespace pelmora {
namespace {

// The home screen and the events sit below the account, so it tells them how to reach it.
const bool kNamed =
    (OnlinePlayer::Set({
         .deviceId = &VUtils::GetDeviceId,
         .downloadPicture = &Context::DownloadOrCache,
         .suggestLogin = [](Action onClose) { SuggetLoginPvPBox::Setup(false, std::move(onClose)).Show(); },
     }),
     true);

}  // namespace
}  // namespace pelmora
