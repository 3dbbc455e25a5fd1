#include "classic/widgets/notification_popup.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/world.h"
#include "shell/effects/money_effect_controller.h"

namespace pelmora::classic {
namespace {

constexpr float kHideDelay = 0.1f;
constexpr float kHideTime = 0.5f;
constexpr float kRise = 300;
// In canvas units: between a toast and a popup, and the strip that the advert banner keeps at the foot of the screen.
constexpr float kGap = 24;
constexpr float kBannerRoom = 120;

}  // namespace

void ItemNotification::ShowNotification(const std::string& text) {
  ui.txtContent->SetText(text);
  Sequence sequence(this);
  sequence.Insert(kHideDelay, ui.bg->Tween().Fade(0, kHideTime).Ease(Ease::InExpo));
  sequence.Insert(kHideDelay, GetNode().Tween().MoveY(GetNode().Position().y + kRise, kHideTime).Ease(Ease::OutQuad));
  sequence.Insert(kHideDelay, ui.txtContent->Tween().Fade(0, kHideTime).Ease(Ease::InExpo));
  sequence.Then({this, [this] { GetNode().Destroy(); }});
}

void NotificationPopup::AddNotification(const std::string& text) {
  ItemNotification& made = toast.Make<ItemNotification>(&GetNode());
  Node& node = made.GetNode();
  if (const auto height = HeightClearOfPopups(node.Size().y)) {
    node.SetWorldPosition({node.WorldPosition().x, *height});
  }
  made.ShowNotification(text);
}

// Beneath, a toast rises in sight above the banner's strip; above, it shows whole and may rise out of sight as it
// fades.
std::optional<float> NotificationPopup::HeightClearOfPopups(float plateHeight) const {
  std::optional<Rect> popups;
  for (const Ref<ToastsKeepClear>& panel : World::FindAll<ToastsKeepClear>()) {
    if (!panel->GetNode().IsActiveInTree()) continue;
    const Rect outline = OutlineOf(panel->GetNode());
    popups = popups ? popups->Union(outline) : outline;
  }
  if (!popups) return std::nullopt;
  const float scale = Camera::CanvasScale();
  const Rect view = Camera::View();
  const float half = plateHeight / 2 * scale;
  const float gap = kGap * scale;
  const float beneath = popups->min.y - gap - kRise * scale - half;
  if (beneath - half >= view.min.y + kBannerRoom * scale) return beneath;
  const float above = popups->max.y + gap + half;
  if (above + half <= view.max.y) return above;
  return std::nullopt;
}

void Toast(const std::string& text) {
  if (const Ref<NotificationPopup> host = NotificationPopup::Instance()) host->AddNotification(text);
}

}  // namespace pelmora::classic
