#include "foundation/profile/profile_services.h"

namespace pelmora {
namespace {

ProfileServices& TheServices() {
  static ProfileServices services;
  return services;
}

}  // namespace

void ProfileServices::Set(ProfileServices services) { TheServices() = services; }

const ProfileServices& ProfileServices::Get() { return TheServices(); }

}  // namespace pelmora
