/*
 * Runs the home page: it shows the level to play, starts that level on a tap, and points a hand at
 * the button for new players. ShowLevel stores the level's difficulty in idHardMode, and
 * OnClickPlay later reads an empty value there as "no such level yet". The hint is a loop between
 * SuggetClickPlayLevel and GiveWayToTutorialHand, which hand over to each other until the hint can
 * show or the player is past the levels that need it.
 */
#include "home/pages/home_page.h"

#include "board/level_data_configs.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "foundation/util/keys/remote_config_keys.h"
#include "foundation/util/keys/scene_name.h"
#include "home/chests/level_chest_controller.h"
#include "home/chests/start_chest_controller.h"
#include "home/home_controller.h"
#include "home/home_events.h"
#include "home/pages/page_controller.h"
#include "home/sale_home_controller.h"
#include "home/story/story_home_controller.h"
#include "home/story/tutorials/tutorial_story_controller.h"
#include "services/config/remote_config_controller.h"
#include "services/segments/segment_controller.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/game_controller.h"
#include "shell/popups/level/out_of_health_box.h"

namespace pelmora {
namespace {

constexpr float kTimeUntilHint = 2;
constexpr float kHintDelay = 0.75f;
constexpr float kHintFadeTime = 0.3f;
constexpr float kHintStayTime = 2;

// Tile levels and bird levels both keep their difficulty under the same name.
std::optional<int> ReadDifficulty(int level) {
  // The flag picks the folder and the name's form: level 12 is read from "LevelsJson/Level12" when
  // it is true and from "Levels/Level_12" otherwise.
  const bool isTileLevel = RemoteConfigController::GetBoolConfig(RemoteConfigKeys::IS_TEST_LEVEL_HARD, true);
  const auto file =
      LevelDataConfigs::Load((isTileLevel ? "LevelsJson/Level" : "Levels/Level_") + std::to_string(level));
  return file ? std::optional(file->idHardMode) : std::nullopt;
}

// Two hands at once leave a new player unsure which to follow.
bool IsTutorialHandShown() {
  const Ref<HomeController> home = HomeController::Instance();
  // Counts as not shown while the home controller or its story part does not exist, so the hint
  // does not wait for them.
  return home && home->storyHomeController && home->storyHomeController->Tutorials().IsPointing();
}

}  // namespace

HomePage& HomePage::Get() {
  // The cast is unchecked and relies on MakeHomePage having put a HomePage at this index.
  return static_cast<HomePage&>(HomeController::Instance()->pageController->GetPage(PageName::Home));
}

void HomePage::Init(PageController& pager) {
  HomeEvents::Get().onHomeStarted();
  ui.saleHomeController->Init();
  ui.startChestController->Init();
  ui.levelChestController->Init();
  // Runs InitState, which calls into both chests, so their Init must come before it.
  PageBase::Init(pager);
  ui.playBtn->clicked.Listen({this, &HomePage::OnClickPlay});
  ShowLevel();
  // The text is already translated when it is set on the labels, so a change of language has to
  // build it again.
  EventBus::Listen(EventID::CHANGE_LANGUAGE, {this, &HomePage::ShowLevel});
  suggetClickPlayLevelCrout = Routines::After(Seconds(kTimeUntilHint), {this, &HomePage::SuggetClickPlayLevel});
}

void HomePage::InitState() {
  HomeEvents::Get().onHomeSetUp();
  HomeController::Instance()->storyHomeController->InitState();
  ui.startChestController->InitState();
  ui.levelChestController->InitState();
}

void HomePage::ShowLevel() {
  const int level = UseProfile::CurrentLevelPlay();
  idHardMode = ReadDifficulty(level);
  const std::string text = idHardMode ? Localize("s_level_s", level) : Localize("s_comming_soon");
  for (const auto& label : {ui.levelTxt, ui.levelHardModeTxt, ui.levelLegendaryModeTxt}) label->SetText(text);
  bool isMarked = false;
  // Markers are matched by position, counting from 1. With idHardMode 2 the second marker shows
  // and the plain label is hidden; with 0, or with no level, neither marker matches and the plain
  // label stays.
  for (int grade = 1; const auto& marker : ui.hardModeObj) {
    marker->SetActive(idHardMode == grade++);
    isMarked = isMarked || marker->IsActive();
  }
  // A marker brings the level's number on its own face, over the plain one.
  ui.levelTxt->SetActive(!isMarked);
}

void HomePage::OnClickPlay() {
  GameController& game = *GameController::Instance();
  // Without a level file there is nothing to load, so a tap only makes a text fly up from the
  // button.
  if (!idHardMode) {
    GameController::ThisRun().moneyEffectController->SpawnEffectText_FlyUp(ui.playBtn->GetNode().WorldPosition(),
                                                                           Localize("s_comming_soon"));
    return;
  }
  // Unlimited health skips both the check and the refill clock. Otherwise a player with 0 health
  // gets the popup and stays here, with the hint still running.
  if (!UseProfile::IsUnlimitedHealth()) {
    if (UseProfile::Health() <= 0) {
      OutOfHealthBox::Setup().Show();
      return;
    }
    UseProfile::StartRefillClock();
  }
  // The pending routine is stopped as well as the sequence, or it could bring the hand back after
  // the tap.
  suggetClickPlayLevelCrout.Stop();
  suggetPlaySequence.Kill();
  ui.handTutPlayCG->SetActive(false);
  game.LoadScene(SceneName::GAME_PLAY);
}

void HomePage::SuggetClickPlayLevel() {
  // The limit itself is excluded: with levelEndTutPlayHome at 5, level 4 still gets the hint and
  // level 5 does not.
  if (UseProfile::CurrentLevel() >= CurrentSegment().coreGameData.config->levelConfig.levelEndTutPlayHome) return;
  if (IsTutorialHandShown()) return GiveWayToTutorialHand();
  suggetPlaySequence.Kill();
  // Made transparent before it is activated, so the hand does not flash up ahead of its fade.
  ui.handTutPlayCG->SetAlpha(0);
  ui.handTutPlayCG->SetActive(true);
  // A pass is a 0.3 s fade and a 2 s hold. Yoyo plays every second pass backwards, so the two
  // holds meet and the hand stays for 4 s before it fades out.
  suggetPlaySequence = Sequence(this)
                           .Append(ui.handTutPlayCG->Tween().Fade(1, kHintFadeTime))
                           .Interval(kHintStayTime)
                           .Delay(kHintDelay)
                           .Loops(kEndless, Loop::Yoyo);
}

void HomePage::GiveWayToTutorialHand() {
  suggetPlaySequence.Kill();
  ui.handTutPlayCG->SetActive(false);
  // Replaces a wait that is still pending, such as the first 2 s timer, so that only one routine
  // can bring the hint back.
  suggetClickPlayLevelCrout.Stop();
  // Goes back through SuggetClickPlayLevel, which checks the level and the tutorial's hand afresh.
  suggetClickPlayLevelCrout =
      Routines::After(Until([] { return !IsTutorialHandShown(); }), {this, &HomePage::SuggetClickPlayLevel});
}

}  // namespace pelmora
