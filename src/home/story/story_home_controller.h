#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora {

class ConversionStoryView;
class Image;
class StoryHomeView;
class TutorialStoryController;

// Loads the story behind a cover as the home screen starts, and joins the story's parts to the rest of that screen.
class StoryHomeController : public Component {
 public:
  struct Links {
    Link<StoryHomeView> view;
    Link<ConversionStoryView> conversionStoryView;
    Link<TutorialStoryController> tutorialStoryController;
    Link<Node> parentStory;
    // Holds the two covers: one for arriving from a level, one for the first visit of a run.
    Link<Node> panelInitStoryObj;
    Link<Image> panelInitStoryInGamePlay;
    Link<Node> panelInitStoryInStartLoading;
  };

  explicit StoryHomeController(const Links& ui) : ui(ui) {}

  // None outside the home scene.
  static Ref<StoryHomeController> Instance() { return ThisRun().instance; }
  static StoryHomeController& Get() { return *ThisRun().instance; }

  // Either way the cover lifts; after a failure the story's widgets are gone.
  void Init(const Action& actionInitSuccess, const Action& actionOnFail);
  void InitState() const;
  void OnCompleteStory() const;

  StoryHomeView& View() const { return *ui.view; }
  ConversionStoryView& Conversation() const { return *ui.conversionStoryView; }
  TutorialStoryController& Tutorials() const { return *ui.tutorialStoryController; }
  Node& ParentStory() const { return *ui.parentStory; }

  void PlayClipBuildElement();
  void PlayClipBuildElementDone();
  void PlayClipRewardProgess();

  // What the story asks of the rest of the home screen.
  static void SetClickBlocker(bool isOn);
  static void SetHomeIconsShown(bool isShown);
  static void LockScrollPage(bool isLock);
  static void PlayLevel();
  static void SuggestPlayLevel();

 private:
  void OnCreate() override { ThisRun().instance = this; }
  void OnDestroy() override;

  void OnStoryLoaded();
  void LiftCover();
  void CheckClaimHammer();
  void ClaimHammer();

  struct Run {
    Ref<StoryHomeController> instance;
    // While it loads, the first story screen of a run shows the loading screen's panel; later ones the level's.
    bool isFirstLoadStory = true;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  Links ui;
  bool isLoadStorySuccess = false;
  AudioSource buildElementAudioSource;
  AudioSource rewardProgessSource;
};

}  // namespace pelmora
