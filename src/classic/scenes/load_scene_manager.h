#pragma once

#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora::classic {

// The front end's first scene: it sets the pace and loads the loading scene.
class PreLoadScenManager : public Component {
 private:
  void OnFirstFrame() override;
};

// Reads the saved settings, starts the music and moves on to the menu, after a while or once analytics is ready.
class LoadSceneManager : public Component {
 public:
  // This run's, once one is made.
  static Ref<LoadSceneManager> Instance() { return ThisRun().instance; }

  void LoadMenuScene();

 private:
  struct Run {
    Ref<LoadSceneManager> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override { ThisRun().instance = this; }
  void OnFirstFrame() override;
  Routine WaitForMenu();

  bool isLoadMenu = false;
};

// Reads what the front end keeps into memory, as the loader does.
void LoadFrontEndSettings();

}  // namespace pelmora::classic
