/*
 * Restarts one clip on a timer that begins already full, which is why the first frame plays it.
 */
#include "shell/widgets/icon_anim_ui.h"

#include "engine/graphics/rig.h"

namespace pelmora {

IconAnimUI::IconAnimUI(Rig& body, std::string nameAnim, float timeDelayAnim)
    : body(body), nameAnim(std::move(nameAnim)), timeDelayAnim(timeDelayAnim), timerAnim(timeDelayAnim) {}

void IconAnimUI::PlayAnim(std::string_view clip, bool isLoop, Action actionDone) {
  if (!body->HasData()) return;
  body->ClearTracks();
  body->Play(clip, isLoop, std::move(actionDone));
}

void IconAnimUI::OnFrame() {
  timerAnim += FrameTime::Delta();
  if (timerAnim < timeDelayAnim) return;
  PlayAnim(nameAnim, false);
  // Starts again from zero and drops any excess, so a very long frame gives one play, not several.
  timerAnim = 0;
}

}  // namespace pelmora
