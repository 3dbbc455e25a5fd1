/*
 * Plays the tutorial steps on a real board and checks what each one blocks, when it appears and
 * what it stores once done. The cases open a small board, reach a step by level number, by changed
 * unlock settings or by a controller wired by hand, and then drive it with scripted taps. The last
 * one tests the moving hand alone, by sampling its position over time.
 */
#include "board/game_scene.h"
#include "board/tutorials/booster_tutorials.h"
#include "board/tutorials/tutorial_helper.h"
#include "events/challenges/item_challenge.h"
#include "foundation/profile/use_profile.h"
#include "services/segments/segment_controller.h"
#include "shell/widgets/item_ui.h"
#include "skin/skin.h"
#include "support/board_test.h"

namespace pelmora {
namespace {

using TutorialsTest = BoardTest;

TEST_F(TutorialsTest, ABoosterStepHoldsTheTilesAndTheOtherBoosters) {
  Open(Flat("AAABBB"), 5);
  // The step is up already, so neither this tap nor the one on the return booster may act. Once
  // the magnet's button is used, the same tap puts an A in the bar.
  Tap({0});
  player.TapAt(Controller().gameScene->GetItemUI(GiftType::ReturnItem)->GetNode().WorldPosition());
  Play("wait 1\n expect visible TutorialMangetItem\n expect hidden ItemTileSlot");
  Play("tap MangetItem/useBtn\n wait 1.5");
  Tap({0});
  EXPECT_EQ(Bar(), "A");
}

TEST_F(TutorialsTest, AnEmptyExtraSlotButtonStillEndsTheSecondLevelsStep) {
  Open(Flat("AAA"));
  CurrentSegment().coreGameData.config->bootsConfig.addSlot.unlockLevel = 1;
  // With none in stock the tap leads to the buying box, yet the step must still be stored as done
  // and the level stay winnable after the box closes.
  UseProfile::SetItem(GiftType::AddSlotItem, 0);
  Open(Flat("AAA"), 2);
  Play(R"(tap AddSlotItem/useBtn
          expect pref IS_DONE_TUTtut_game_play_RemoveSlot 1
          tap BuyItemBox/closeBtn
          win)");
}

TEST_F(TutorialsTest, ContinuingFromALevelStartStepTicksItsBooster) {
  Open(Flat("AAA"), 13);
  Node& hud = Controller().gameScene->GetNode();
  Node& parent = skin::Group(hud, "step");
  Button& continueBtn = skin::Button(parent, "continueBtn", {});
  auto& controller = hud.Add<TutorialFunController>();
  // The step's own type, LightElectricItem, decides which booster is ticked, even though the
  // button it is given belongs to FanItem.
  controller.tutorials = {hud.Add<TutorialCampainBox>(
      GiftType::LightElectricItem,
      ShadedStep::Overlay{parent, skin::Picture(parent, "shade", {}), parent.AddChild("hint"), parent.AddChild("hand")},
      Controller().gameScene->GetItemUI(GiftType::FanItem), std::vector<Ref<Button>>{continueBtn})};
  controller.Init();
  controller.StartTut();
  Play("tap step/continueBtn\n until hidden step\n expect pref IS_DONE_TUTtut_item_campainLightElectricItem 1");
  EXPECT_TRUE(UseProfile::IsUseItem(GiftType::LightElectricItem));
}

TEST_F(TutorialsTest, AChallengeStepWaitsForABoardWithItsCollectibles) {
  Open(Flat("AAA"));
  CurrentSegment().challengeData.config->coinChallenge.level_unlock = kLevel;
  Open(Flat("AAABBB"));
  TutorialFunController& tutorial = *Controller().tutorialCoinController;
  // The challenge is unlocked but no tile carries a collectible, so starting shows nothing and the
  // same controller can be started again below.
  tutorial.StartTut();
  Play("expect hidden TutorialCoinItem/handTut");

  for (const int index : {5, 1, 3}) {
    Tile(index).itemChallenge =
        Tile(index).ObjGroup().AddChild("coin").Add<ItemChallenge>(ChallengeType::CoinChallenge);
  }
  tutorial.StartTut();
  Play("expect visible TutorialCoinItem/handTut");
  const Node& hand = *Controller().gameScene->GetNode().Find("TutorialCoinItem")->Find("handTut");
  EXPECT_LT(Distance(hand.WorldPosition(), Tile(3).GetNode().WorldPosition()), 0.01f);
  tutorial.NextTut();
  Play("expect hidden TutorialCoinItem/handTut\n expect pref IS_DONE_TUTtut_coin_item_1 1");
}

TEST_F(TutorialsTest, TheHandVisitsThreeTilesAndStartsOverUntilItIsStopped) {
  Open(Flat("AAA"));
  Node& hand = Node::MakeRoot("hand").SetActive(false);
  const auto isOn = [&hand](int tile) {
    // The activity check matters, as a hidden hand could still stand on the tile.
    return hand.IsActive() && Distance(hand.WorldPosition(), Tile(tile).GetNode().WorldPosition()) < 0.01f;
  };
  // Two tiles are too few, so the hand never appears.
  TutorialHelper::TutHandMove(hand, {Tile(0), Tile(1)});
  EXPECT_FALSE(hand.IsActive());

  TutorialHelper::TutHandMove(hand, {Tile(0), Tile(1), Tile(2)});
  // The first pass looks at 0.5, 2 and 3.5 seconds, finds the hand hidden at 5 and ends at 6.1,
  // when the next round has begun.
  for (int pass = 0; pass < 2; ++pass) {
    Pass(0.5);
    for (const int tile : {0, 1, 2}) {
      EXPECT_TRUE(isOn(tile)) << "pass " << pass << ", tile " << tile;
      Pass(1.5);
    }
    EXPECT_FALSE(hand.IsActive());
    Pass(1.1);
  }
  // The third round is on its first tile here. Two more seconds would carry a running hand to tile
  // 1, so finding it on tile 0 shows that it stopped.
  TutorialHelper::KillMove();
  Pass(2);
  EXPECT_TRUE(isOn(0));
}

}  // namespace
}  // namespace pelmora
