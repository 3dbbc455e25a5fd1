#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace pelmora {

class Rig;

// Plays an icon's clip in its first frame, and again every few seconds.
class IconAnimUI : public Component {
 public:
  IconAnimUI(Rig& body, std::string nameAnim, float timeDelayAnim = 5);

  virtual void PlayAnim(std::string_view clip, bool isLoop, Action actionDone = {});

 private:
  void OnFrame() override;

  Ref<Rig> body;
  std::string nameAnim;
  float timeDelayAnim;
  float timerAnim;
};

}  // namespace pelmora
