/*
 * Keeps the hooks in the run's records; setting them replaces the whole set at once.
 */
#include "foundation/profile/profile_services.h"

#include "engine/system/run_records.h"

namespace pelmora {

void ProfileServices::Set(ProfileServices services) { RunRecords::Of<ProfileServices>() = services; }

const ProfileServices& ProfileServices::Get() { return RunRecords::Of<ProfileServices>(); }

}  // namespace pelmora
