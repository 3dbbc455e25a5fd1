#include "foundation/localisation/localize.h"

#include "engine/graphics/label.h"
#include "engine/storage/prefs.h"
#include "foundation/localisation/localize_service.h"
#include "support/engine_test.h"

namespace pelmora {

using LocalizeTest = EngineTest;

TEST_F(LocalizeTest, ALabelKeepsItsKeyAndFollowsTheLanguage) {
  Prefs::SetString("Language", "../nonsense");
  LocalizeService::Instance().Init();
  const Label& label = Localized(Node::MakeRoot("label").Add<Label>("s_gift_coin"));
  EXPECT_EQ(label.Text(), "Coins");
  Step();
  TextTable::Select("German");
  TextTable::Load("Key,German\ns_gift_coin,Taler\n", /*merge=*/true);
  LocalizeService::ChangeLanguage(SystemLanguage::German);
  EXPECT_EQ(label.Text(), "Taler");
}

}  // namespace pelmora
