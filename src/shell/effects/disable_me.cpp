#include "shell/effects/disable_me.h"

#include "foundation/util/simple_pool.h"

namespace pelmora {

Routine DisableMe::Expire() {
  co_await Seconds(time);
  if (isPool) {
    SimplePool::Despawn(GetNode());
  } else {
    SetActive(false);
  }
}

}  // namespace pelmora
