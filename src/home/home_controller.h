#pragma once

#include "foundation/util/singleton.h"
#include "shell/popups/sugget_popup_home_controller.h"

namespace pelmora {

class DailyLoginController;
class HomeIconController;
class HomeScene;
class PageController;
class StoryHomeController;

// The root of the home scene: it starts the screen's parts in order, and dies with the scene.
class HomeController : public Singleton<HomeController> {
 public:
  HomeController() { m_DontDestroyOnLoad = false; }

  // Only while the home scene is on stage.
  static SuggetPopupHomeController& Queue() { return *Instance()->suggetPopupHomeController; }

  // Refills all lives at once when their time has come.
  static void CheckHealth();
  // Whether to ask for a rating after the level just passed. True at most once for each level.
  static bool IsShowRate();

  bool IsInited() const { return isInited; }

  // The scene's view fills these.
  Ref<HomeScene> homeScene;
  Ref<PageController> pageController;
  Ref<DailyLoginController> dailyLoginController;
  Ref<SuggetPopupHomeController> suggetPopupHomeController;
  Action bindEventButtons;
  Ref<HomeIconController> homeIconController;
  Ref<StoryHomeController> storyHomeController;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroy() override { OnLeftHome(); }

  void InitAfterStory();
  static void OnLeftHome();

  bool isInited = false;
};

}  // namespace pelmora
