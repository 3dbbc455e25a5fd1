#pragma once

#include <vector>

#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class RewardRow;
struct RewardRandom;

// Asks a player who wants to leave a paused level whether that is worth what it costs.
class QuitLevelBox : public BaseBox {
 public:
  struct Links {
    Link<RewardRow> missedRow;
    Link<Button> stayBtn;
    Link<Button> quitBtn;
    Link<Button> closeBtn;
  };

  QuitLevelBox(const BoxFrame& frame, const Links& ui) : BaseBox(frame), ui(ui) {}

  static QuitLevelBox& Setup();
  using BaseBox::Show;
  void Show(const std::vector<RewardRandom>& rewardMiss);

 protected:
  virtual void OnClickQuit();

 private:
  void Init() override;
  void OnClickStay();

  Links ui;
};

}  // namespace pelmora
