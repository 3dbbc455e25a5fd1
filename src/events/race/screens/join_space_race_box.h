#pragma once

#include "shell/popups/base_box.h"

namespace pelmora {

class Button;

// The invitation to the space race.
class JoinSpaceRaceBox : public BaseBox {
 public:
  struct Links {
    Link<Button> joinRaceBtn;
    Link<Button> closeBtn;
  };

  JoinSpaceRaceBox(const BoxFrame& frame, const Links& ui) : BaseBox(frame), ui(ui) {}

  static JoinSpaceRaceBox& Setup(bool isPostEventPopupClose);

 private:
  void Init() override;
  void OnClickJoinRace();

  Links ui;
};

}  // namespace pelmora
