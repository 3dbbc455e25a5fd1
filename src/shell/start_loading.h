#pragma once

#include <span>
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

// The pictures that the loading screen shows in its first frame, which is the game's first picture: the largest first.
std::span<const std::string_view> LoadingPictures();
// Starts on them before the window opens, so that the first picture waits for none of them.
void ReadLoadingPicturesAhead();

}  // namespace pelmora
