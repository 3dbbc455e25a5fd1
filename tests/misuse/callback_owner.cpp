// Every stored callback has an owner that it dies with: one without, or with none written out, does not build.
#include "engine/core/callback.h"

namespace pelmora {
namespace {

[[maybe_unused]] Callback<> Store([[maybe_unused]] const Object& owner) {
#if PELMORA_MISUSE == 1
  return [] {};
#elif PELMORA_MISUSE == 2
  return {nullptr, [] {}};
#else
  return {&owner, [] {}};
#endif
}

}  // namespace
}  // namespace pelmora
