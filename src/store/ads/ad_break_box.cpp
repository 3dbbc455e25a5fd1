/*
 * Shows the ad-break notice and, once half a second of frame time has built up, hides it and runs
 * the waiting action.
 */
#include "store/ads/ad_break_box.h"

#include "engine/scene/template.h"
#include "foundation/util/keys/path_popups.h"

namespace pelmora {
namespace {

constexpr float kNoticeSeconds = 0.5f;

}  // namespace

AdBreakBox& AdBreakBox::Setup() {
  if (!ThisRun().instance) ThisRun().instance = Template::At(PathPopups::AD_BREAK_BOX).Make<AdBreakBox>();
  ThisRun().instance->SetActive(true);
  return *ThisRun().instance;
}

void AdBreakBox::Show(Action action) {
  SetActive(true);
  actionShowAds = std::move(action);
  timer = 0;
  isCoolDownShowAds = true;
}

void AdBreakBox::OnFrame() {
  if (!isCoolDownShowAds) return;
  timer += FrameTime::Delta();
  if (timer < kNoticeSeconds) return;
  // Disarmed before the action runs, so an action that calls Show keeps its new wait.
  isCoolDownShowAds = false;
  Close();
  actionShowAds.RunOnce();
}

}  // namespace pelmora
