/*
 * Fills the panel's widgets from an advert's content, registers the active ones with the advert
 * and sends taps back to it. A tap comes in by a button's clicked signal or by a NativeAdArea
 * added to the widget, and either way ends in Tap, which passes the part to the advert held at
 * that moment. The widgets are wired on the first fill alone; contents and registrations are
 * renewed on each.
 */
#include "classic/widgets/native_ad_panel.h"

#include <initializer_list>
#include <utility>

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/input/handlers.h"
#include "engine/ui/button.h"

namespace pelmora::classic {
namespace {

using Part = NativeAdvert::Part;

// Hands a tap on one of the panel's widgets to the panel.
class NativeAdArea : public Component, public PointerHandler {
 public:
  NativeAdArea(Ref<NativeAdPanel> panel, Part part) : panel(panel), part(part) {}

 private:
  void OnClick(const Pointer&) override {
    if (panel) panel->Tap(part);
  }

  Ref<NativeAdPanel> panel;
  Part part;
};

// A picture of the advert's, or the widget hidden where it has none.
void ShowPicture(Image& widget, const Sprite& picture) {
  if (picture) widget.SetSprite(picture);
  widget.GetNode().SetActive(bool(picture));
}

}  // namespace

void NativeAdPanel::SetInitNativeAd(NativeAdvert& shown) {
  // The wired handlers know only their part, so replacing this reference is enough to send later
  // taps to the new advert.
  advert = shown;
  GetNode().SetActive(true);
  const NativeAdvert::Content& content = shown.GetContent();
  ShowPicture(*ui.adIcon, content.icon);
  ShowPicture(*ui.adChoices, content.adChoicesLogo);
  ui.adHeadline->SetText(content.headline);
  ui.adAdvertiser->SetText(content.body);
  ui.adCallToAction->SetText(content.callToAction);
  // The image needs a node that is active already, since nothing here turns it on.
  const bool showsImage = !content.images.empty() && ui.adImage->GetNode().IsActive();
  if (showsImage) ui.adImage->SetSprite(content.images.front()).SetKeepAspect();

  // The two pictures are the advert's own to tap, never a button of the panel's.
  for (Image* picture : {ui.adIcon.Get(), ui.adChoices.Get()}) {
    // This has to come before the wiring: Wire passes over a disabled button and gives the widget
    // a tap area instead.
    if (Button* button = picture->GetNode().Get<Button>()) button->SetEnabled(false);
  }
  const std::initializer_list<std::pair<Node*, Part>> widgets{
      {&ui.adIcon->GetNode(), Part::Icon},
      {&ui.adChoices->GetNode(), Part::AdChoices},
      {&ui.adHeadline->GetNode(), Part::Headline},
      {&ui.adAdvertiser->GetNode(), Part::Body},
      {&ui.adCallToAction->GetNode(), Part::CallToAction},
      {ui.btnAdCallToAction.Get(), Part::CallToAction},
  };
  // True on the first call only. Wiring again would add a second listener or area, and one tap
  // would reach the advert twice.
  const bool isFirst = !std::exchange(isWired, true);
  for (const auto& [widget, part] : widgets) {
    // Hidden widgets are wired too, because a later advert may show them and there is no second
    // wiring.
    if (isFirst) Wire(*widget, part);
    if (widget->IsActive()) shown.Register(part, *widget);
  }
  if (showsImage && ui.adImage->IsEnabled()) ui.adImage->SetTakesTaps(true);
}

void NativeAdPanel::Wire(Node& widget, Part part) {
  if (Button* button = widget.GetInChildren<Button>(); button && button->IsEnabled()) {
    button->clicked.Listen({this, [this, part] { Tap(part); }});
    return;
  }
  widget.Add<NativeAdArea>(this, part);
  if (Graphic* face = widget.Get<Graphic>()) face->SetTakesTaps(true);
}

void NativeAdPanel::Tap(Part part) const {
  if (advert) advert->Tap(part);
}

}  // namespace pelmora::classic
