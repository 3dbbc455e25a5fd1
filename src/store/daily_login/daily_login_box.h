#pragma once

#include <vector>

#include "shell/popups/base_box.h"

namespace pelmora {

class DailyLoginElement;

// The login calendar, in which the player taps today's reward to claim it.
class DailyLoginBox : public BaseBox {
 public:
  DailyLoginBox(const BoxFrame& frame, std::vector<Ref<DailyLoginElement>> elements)
      : BaseBox(frame), elements(std::move(elements)) {}

  static DailyLoginBox& Setup(bool isPostEventPopupClose);

 private:
  void Init() override;
  void InitState() const;
  void OnDayClaimed() const;

  std::vector<Ref<DailyLoginElement>> elements;
};

}  // namespace pelmora
