/*
 * Checks that secrets stay in memory and reach no file when no keyring service answers.
 */
#include "engine/storage/keyring.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace pelmora {
namespace {

TEST(Keyring, WithNoneASecretLivesForTheRunAndInNoFile) {
  const TempFolder folder;
  // Nothing listens at this path, so no session bus can be reached. It must be set before Open
  // looks for one.
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder / "no-bus").string()).c_str(), 1);
  Keyring::Open(folder.Path());
  Keyring::Set("code", "secret");
  EXPECT_EQ(Keyring::Get("code"), "secret");
  EXPECT_THAT(Files::List(folder.Path()), testing::IsEmpty());
  Keyring::Delete("code");
  EXPECT_EQ(Keyring::Get("code"), "");
}

}  // namespace
}  // namespace pelmora
