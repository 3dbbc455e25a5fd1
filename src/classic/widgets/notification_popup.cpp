#include "classic/widgets/notification_popup.h"

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace pelmora::classic {
namespace {

constexpr float kHideDelay = 0.1f;
constexpr float kHideTime = 0.5f;
constexpr float kRise = 300;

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
  toast.Make<ItemNotification>(&GetNode()).ShowNotification(text);
}

void Toast(const std::string& text) {
  if (const Ref<NotificationPopup> host = NotificationPopup::Instance()) host->AddNotification(text);
}

}  // namespace pelmora::classic
