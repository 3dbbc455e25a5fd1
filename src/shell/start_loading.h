#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace pelmora {

class Image;
class Label;

// The loading screen: it gives this run's remote configuration a moment to arrive, then loads the first scene.
class StartLoading : public Component {
 public:
  struct Links {
    Link<Label> txtLoading;
    Link<Image> progressBar;
  };

  explicit StartLoading(const Links& ui) : ui(ui) {}

  void Init();

 private:
  void ChangeScene();
  void OnConfigFetched();
  void OnTimeOut();
  Routine ChangeSceneHandle(std::string_view sceneLoad);
  Routine LoadingText();

  Links ui;
  RoutineHandle loadConfigCrountine;
  RoutineHandle timeOutCrountine;
};

StartLoading& MakeLoadingScreen();

// Starts on the largest picture of the loading screen, which the game's first picture shows, before the window opens.
void ReadLoadingPicturesAhead();

}  // namespace pelmora
