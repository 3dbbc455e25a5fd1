#include "shell/effects/effect.h"

#include "engine/graphics/rig.h"
#include "foundation/util/simple_pool.h"

namespace pelmora {
namespace {

constexpr float kLifetime = 2;

}  // namespace

Effect::Effect(Rig& skeletonGraphic) : skeletonGraphic(skeletonGraphic) {}

void Effect::ShowCombo() {
  skeletonGraphic->ClearTracks();
  skeletonGraphic->Play("animation");
  Routines::After(Seconds(kLifetime), {this, &Effect::HandleEnd});
}

void Effect::HandleEnd() const { SimplePool::Despawn(GetNode()); }

}  // namespace pelmora
