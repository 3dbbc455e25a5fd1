#pragma once

#include "engine/time/date_time.h"
#include "shell/widgets/base_top_button_gui.h"

namespace pelmora {

class CanvasGroup;

// The player's lives, with the time until they refill or stop being unlimited. It applies the refill when that is due.
class HealthTopUI : public BaseTopButtonGUI {
 public:
  struct HealthLinks {
    Link<CanvasGroup> fullHealthCG;
    Link<Node> healthUnlimitedObj;
    Link<Label> timeCoolDownTxt;
  };

  HealthTopUI(const Links& counter, const HealthLinks& ui) : BaseTopButtonGUI(counter), ui(ui) {}

  static DateTime RefillMoment();
  // Fills the lives to their cap if that moment has passed.
  static void RefillIfDue();

  void UpdateValue(bool isEnable) override;

 private:
  void OnFrame() override;
  // The count-down stood still while the app was away.
  void OnPause(bool /*isPaused*/) override { UpdateValue(false); }
  void AddingEvent() override;
  void OnClick() override;
  int GetValue() const override;

  void ShowTime(double seconds) const;

  HealthLinks ui;
  double coolDownTime = 0;
  bool isCooldowning = false;
  TweenHandle fullNotice;
};

}  // namespace pelmora
