/*
 * Runs the countdown of a home sale button and its pop in and out. Each frame takes scaled game
 * time off `remainTime`, stops at zero and, if a sale is attached, tells the sale how long is left
 * before writing it on the label. Both animations go through `SwellTo`.
 */
#include "store/sale_packs/pack_item.h"

#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/audio/music_manager.h"
#include "foundation/localisation/localize.h"
#include "foundation/util/time_manager.h"
#include "store/sale_packs/sale_pack_data_model.h"

namespace pelmora {
namespace {

constexpr float kSwollen = 1.2f;
constexpr float kSwellTime = 0.4f;
constexpr float kSettleTime = 0.3f;

}  // namespace

void PackItem::Init() {
  ui.showBtn->clicked.Listen({this, &PackItem::OnClickShowPack});
  ui.showBtn->SetActive(true);
}

void PackItem::OnClickShowPack() { PlayClickSound(); }

void PackItem::OnFrame() {
  remainTime = std::max(0.0, remainTime - FrameTime::ExactDelta(TimeKind::Scaled));
  if (!currentSalePack) return;
  const auto seconds = static_cast<int64_t>(remainTime);
  // The cast drops the fraction, so the sale ends once less than a whole second is left: 0.9 is
  // passed on as 0.
  currentSalePack->CheckEndSale(seconds);
  const std::string time = SalePackDataModel::GetRemainTimeFormat(seconds);
  ui.timeTxt->SetText(seconds >= TimeManager::kSecondsPerDay ? Localize("s_sale_end_in", time) : time);
}

void PackItem::ActiveBodyAnim() {
  GetNode().SetActive(true).SetScale(0);
  SwellTo(1, {});
}

void PackItem::DeactivateBodyAnim() { SwellTo(0, {this, &PackItem::DeactivateBody}); }

void PackItem::SwellTo(float scale, Action done) {
  // Stops an animation still under way, so that a show and a hide in quick succession do not both
  // drive the scale.
  KillTweens();
  Tween().Scale(kSwollen, kSwellTime).Then({this, [=, this] { Tween().Scale(scale, kSettleTime).Then(done); }});
}

}  // namespace pelmora
